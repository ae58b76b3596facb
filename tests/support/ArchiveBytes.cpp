/*
 * Produces a 6019-byte record of 'x' filler, sets the length byte at each listed offset to 0, then
 * writes every given field over it.
 */
#include "ArchiveBytes.h"

QByteArray handRecord(std::initializer_list<std::pair<int, QByteArray>> fields) {
  // Every field's offset, so that each length byte can be set to 0.
  static const int offsets[] = {
      0,    51,   68,   119,  150,  152,  403,  416,  467,  470,  501,  532,  583,  634,
      685,  806,  837,  868,  919,  970,  1221, 1342, 1463, 1514, 1565, 1816, 1847, 2028,
      2209, 2390, 2571, 2752, 2933, 3114, 3295, 3476, 3657, 3838, 4019, 4200, 4381, 4562,
      4743, 4924, 5105, 5286, 5297, 5308, 5319, 5330, 5341, 5352, 5363, 5374, 5385, 5396,
      5407, 5418, 5429, 5440, 5451, 5462, 5473, 5484, 5495, 5506, 5517, 5768};
  QByteArray r(6019, 'x');
  for (int o : offsets)
    r[o] = 0;
  for (const auto &[offset, text] : fields) {
    // The length byte sits at the offset and the text follows it: {51, "ab"} sets byte 51 to 2 and
    // bytes 52 and 53 to "ab".
    r[offset] = static_cast<char>(text.size());
    r.replace(offset + 1, text.size(), text);
  }
  return r;
}
