#pragma once

#include <QString>
#include <random>

// Points texts as a user types them (digits and at most one comma, up to
// 5001, empty or a lone comma now and then), each with the whole
// thousandths it must round to, worked out with integers alone.
struct GeneratedPoints {
  QString text;
  long long thousandths;
};

class PointsGenerator {
public:
  explicit PointsGenerator(unsigned seed) : random_(seed) {}
  GeneratedPoints next();

private:
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  std::mt19937 random_;
};

// Whole thousandths n as a number text: "12,75" for 12750, "0" for 0.
QString thousandthsText(long long n);
// Whole thousandths n as a score text: "000012,750" for 12750.
QString thousandthsScore(long long n);
