#include "platform/engine/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rl::fmt {

std::string text(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
  return buf;
}

std::string text(double v) { return text(static_cast<float>(v)); }

std::string text(int v) { return std::to_string(v); }

namespace {

// Decimal digits of |v| rounded half away from zero to `decimals` places,
// working on the 15-significant-digit decimal form so that values such as
// 2.675 round the way they read.
std::string roundedDigits(double v, int decimals, int& intDigits) {
  // Whole numbers (a stopwatch's minutes and seconds, every frame) have their
  // digits as they are: the same as the long way, without printf.
  if (std::fabs(v) < 1e15 && v == std::floor(v)) {
    char whole[24];
    const char* end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(std::fabs(v))).ptr;
    intDigits = static_cast<int>(end - whole);
    std::string digits(whole, static_cast<size_t>(intDigits));
    digits.append(static_cast<size_t>(std::max(0, decimals)), '0');
    return digits;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  // buf: d.dddddddddddddde[+-]XX
  std::string mant;
  mant += buf[0];
  for (int i = 2; i < 16; ++i) mant += buf[i];
  int exp = std::atoi(buf + 17);
  // Value = 0.mant * 10^(exp+1); digits before the point: exp+1.
  int pointPos = exp + 1;
  int keep = pointPos + decimals;  // digits to keep from mant
  std::string digits;
  if (keep < 0) {
    intDigits = 0;
    return std::string(static_cast<size_t>(decimals), '0');
  }
  if (keep >= static_cast<int>(mant.size())) {
    digits = mant + std::string(static_cast<size_t>(keep) - mant.size(), '0');
  } else {
    digits = mant.substr(0, static_cast<size_t>(keep));
    if (mant[static_cast<size_t>(keep)] >= '5') {
      int i = static_cast<int>(digits.size()) - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) ++digits[static_cast<size_t>(i)];
      else {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      }
    }
  }
  // Left-pad so the integer part exists even for values below 1.
  if (pointPos < 0) {
    digits.insert(0, static_cast<size_t>(-pointPos), '0');
    pointPos = 0;
  }
  intDigits = pointPos;
  return digits;
}

}  // namespace

std::string number(double v, std::string_view pattern) {
  // Split the pattern into literal prefix, numeric part and literal suffix.
  size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("0#.");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view numeric = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);

  size_t dot = numeric.find('.');
  std::string_view intPart = numeric.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : numeric.substr(dot + 1);
  int minInt = 0;
  for (char c : intPart) minInt += c == '0';
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0') minFrac = ++maxFrac;
    else if (c == '#') ++maxFrac;
  }

  int intDigits = 0;
  std::string digits = roundedDigits(v, maxFrac, intDigits);
  std::string ip = digits.substr(0, static_cast<size_t>(intDigits));
  std::string fp = digits.substr(static_cast<size_t>(intDigits));
  // Strip leading zeros, then pad to the minimum.
  size_t nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? std::string() : ip.substr(nz);
  while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();

  bool zero = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
  std::string out(prefix);
  if (v < 0 && !zero) out += '-';
  out += ip;
  if (!fp.empty()) out += '.' + fp;
  out += suffix;
  return out;
}

std::string composite(std::string_view f, std::initializer_list<double> args) {
  std::string out;
  const double* a = args.begin();
  size_t n = args.size();
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = f.find('}', i);
    if (close == std::string_view::npos) {
      out += f.substr(i);
      break;
    }
    std::string_view body = f.substr(i + 1, close - i - 1);
    size_t colon = body.find(':');
    std::string_view idx = body.substr(0, colon);
    size_t index = 0;
    bool ok = !idx.empty();
    for (char d : idx) {
      if (d < '0' || d > '9') ok = false;
      else index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!ok || index >= n) {
      out += f.substr(i, close - i + 1);
    } else if (colon == std::string_view::npos) {
      out += text(a[index]);
    } else {
      out += number(a[index], body.substr(colon + 1));
    }
    i = close;
  }
  return out;
}

}  // namespace rl::fmt
