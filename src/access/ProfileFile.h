#pragma once

#include <QString>
#include <stdexcept>

// A settings text file in the profile format: sections in square brackets
// and lines of the form key=value. Section and key names are matched without
// regard to the case of their letters. Only the one entry asked for is read
// or written; every other line of the file stays as it is.
namespace profile {

// The file exists but cannot be read, or cannot be written.
class ProfileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The value of key in section (blanks around it removed), or defaultValue
// when the file, the section or the key is missing.
QString readString(const QString &path, const QString &section, const QString &key,
                   const QString &defaultValue = {});

// Sets key in section, creating the file, the section or the key as needed.
// The new file is written beside the old one and then takes its place, so a
// failed write leaves the old file whole.
void writeString(const QString &path, const QString &section, const QString &key,
                 const QString &value);

} // namespace profile
