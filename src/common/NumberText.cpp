#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/Errors.h"
#include "common/TextHelpers.h"
#include "platform/Locale.h"

namespace common {

namespace {

// Locale-independent number texts (the C library's follow LC_NUMERIC, which Qt sets).
std::string Sig15(double v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  return std::string(buf, res.ptr);
}

double ReadDouble(std::string_view text) {
  double v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // Rounded to 15 digits a value next to the largest double passes it: infinite, not 0.
  if (res.ec == std::errc::result_out_of_range && !text.empty() &&
      text.find("e-") == std::string_view::npos)
    return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  return v;
}

// A float in plain decimal with at most 7 significant digits, trailing fraction zeros
// dropped: integer and fraction digits of its magnitude.
void SevenDigits(float f, std::string& intDigits, std::string& fracDigits) {
  intDigits = "0";
  fracDigits = "0";
  if (f == 0.0f) return;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(f), std::chars_format::scientific, 6);
  std::string s(buf, res.ptr);  // d.dddddde+XX
  const size_t e = s.find('e');
  std::string mant = s.substr(0, 1) + s.substr(2, e - 2);  // 7 digits
  const int exp = std::stoi(s.substr(e + 1));
  // The point stands after digit exp + 1 of the mantissa.
  std::string ip, fp;
  if (exp >= 0) {
    if (static_cast<size_t>(exp + 1) >= mant.size()) {
      ip = mant + std::string(static_cast<size_t>(exp + 1) - mant.size(), '0');
    } else {
      ip = mant.substr(0, static_cast<size_t>(exp + 1));
      fp = mant.substr(static_cast<size_t>(exp + 1));
    }
  } else {
    ip = "0";
    fp = std::string(static_cast<size_t>(-exp - 1), '0') + mant;
  }
  while (!fp.empty() && fp.back() == '0') fp.pop_back();
  intDigits = ip;
  fracDigits = fp.empty() ? "0" : fp;
}

// Adds 1 to a text of decimal digits; true when it grew a digit ("99" -> "100").
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string RightChars(const std::string& s, size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

std::string WholeDigits(double v) {
  char buf[400];  // the widest double in plain digits has 309
  auto res = std::to_chars(buf, buf + sizeof buf, std::floor(v), std::chars_format::fixed, 0);
  return std::string(buf, res.ptr);
}

// Whole sixties of low carried into high ("while low >= 60: low -= 60, high += 1"), in one
// step: on a huge time, subtracting 60 at a time would never end.
void CarrySixty(double& low, double& high) {
  if (low >= 60) {
    const double rest = std::fmod(low, 60.0);  // exact
    high += (low - rest) / 60;
    low = rest;
  }
}

// s rounded half up to d decimals, as the time texts round their seconds.
double RoundSeconds(double s, int d) {
  const double p = std::pow(10.0, d);
  return std::floor(p * (s + 0.5 / p)) / p;
}

enum class Parse { Ok, Mismatch, Overflow };

// The regional conversion: blanks around, a sign, digits with at most one decimal
// separator, an optional exponent; nothing else (digit grouping is never read).
Parse ParseRegional(const std::string& text, char decimal, double& value) {
  size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  std::string plain;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
    } else if (c == decimal && !point) {
      plain += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return Parse::Mismatch;
  bool negativeExponent = false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      plain += text[i++];
    }
    bool expDigits = false;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      plain += text[i];
      expDigits = true;
    }
    if (!expDigits) return Parse::Mismatch;
  }
  if (i != n) return Parse::Mismatch;
  double v = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    if (!negativeExponent) return Parse::Overflow;
    v = 0;
  } else if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) {
    return Parse::Mismatch;
  }
  value = v;
  return Parse::Ok;
}

// The common leading number, at most 15 digits and no exponent, read without copying:
// the digits as a whole number are exact and so is a power of ten up to 1e22, so their
// quotient rounds as from_chars would. Empty where the full reading is needed.
std::optional<double> PlainLeadingNumber(const std::string& text) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && blank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (blank(c)) continue;
    if (c >= '0' && c <= '9') {
      if (++digits > 15) return std::nullopt;
      whole = whole * 10 + static_cast<uint64_t>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      if (c == 'e' || c == 'E' || c == 'd' || c == 'D') return std::nullopt;
      break;
    }
  }
  if (digits == 0) return 0.0;
  const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

double LeadingNumber(const std::string& text) {
  if (const std::optional<double> plain = PlainLeadingNumber(text)) return *plain;
  std::string t;
  t.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') t += c;
  size_t i = 0;
  std::string plain;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
    } else if (c == '.' && !point) {
      plain += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::string exp = "e";
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
    bool expDigits = false;
    for (; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j) {
      exp += t[j];
      expDigits = true;
    }
    if (expDigits) plain += exp;
  }
  double v = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    if (plain.find("e-") != std::string::npos) return 0;
    throw RunError(kErrOverflow, "Overflow");
  }
  return v;
}

std::string STRNUM(double value, int width, int decimals) {
  // No number text exists for these; the caller's error handling gets an overflow.
  if (!std::isfinite(value)) throw RunError(kErrOverflow, "Overflow");
  // Width and decimals are 16-bit numbers.
  if (width < -32768 || width > 32767 || decimals < -32768 || decimals > 32767)
    throw RunError(kErrOverflow, "Overflow");
  const bool fill = width >= 0;
  int w = width < 0 ? -width : width;
  const int d = decimals > 0 ? decimals : 0;
  const double scale = std::pow(10.0, d);

  // Halves go up; the 15-digit text step absorbs the binary error (1.005 -> 1.01).
  double t = (value + 5.0 * std::pow(10.0, -(d + 1))) * scale;
  t = ReadDouble(Sig15(t));
  const double r = std::floor(t) / scale;
  // Beyond single precision (or too many decimals for a double) there are no digits.
  if (!std::isfinite(r) || std::fabs(r) > std::numeric_limits<float>::max())
    throw RunError(kErrOverflow, "Overflow");

  std::string intDigits, fracDigits;
  SevenDigits(static_cast<float>(r), intDigits, fracDigits);

  std::string sign;
  if (r < 0) {
    sign = "-";
    if (w > 0) --w;
  }

  std::string maxText = w > 0 ? std::string(static_cast<size_t>(w), '9') : "0";
  if (d > 0) maxText += "." + std::string(static_cast<size_t>(d), '9');
  const double maximum = ReadDouble(maxText);
  if (std::fabs(r) > maximum) {
    ShowMsgNo(0, "STRNUM - Value is large than allowed in field <" + Sig15(r) + ">");
    ShowMsgNo(0, " " + maxText + " is Maximum - Results may be Incorrect");
  }

  std::string fraction;
  if (decimals > 0) {
    if (fracDigits.size() < static_cast<size_t>(d)) {
      fracDigits.append(static_cast<size_t>(d) - fracDigits.size(), '0');
    } else if (fracDigits.size() > static_cast<size_t>(d)) {
      const bool up = fracDigits[static_cast<size_t>(d)] >= '5';
      fracDigits.resize(static_cast<size_t>(d));
      if (up) {
        const size_t before = fracDigits.size();
        IncrementDigits(fracDigits);
        if (fracDigits.size() > before) {
          fracDigits.erase(0, 1);
          IncrementDigits(intDigits);
        }
      }
    }
    fraction = "." + fracDigits;
  } else if (decimals == 0) {
    fraction = ".";
  }

  if (fill) {
    if (intDigits.size() < static_cast<size_t>(w)) {
      intDigits.insert(0, static_cast<size_t>(w) - intDigits.size(), '0');
    } else {
      intDigits = RightChars(intDigits, static_cast<size_t>(w));
    }
  }
  return sign + intDigits + fraction;
}

std::string RightAlignNumber(double value, int width, int decimals) {
  const int w = width < 0 ? -width : width;
  const int len = decimals != 0 ? w + decimals + 1 : w;
  std::string s = STRNUM(value, -w, decimals == 0 ? -1 : decimals);
  if (len <= 0) return "";
  if (s.size() < static_cast<size_t>(len))
    return std::string(static_cast<size_t>(len) - s.size(), ' ') + s;
  return RightChars(s, static_cast<size_t>(len));
}

std::string FormatMinSec(double seconds, int decimals) {
  std::string sign = seconds < 0 ? "-" : "";
  const double a = std::fabs(seconds);
  double m = std::floor(a / 60);
  double s = a - 60 * m;
  CarrySixty(s, m);
  s = RoundSeconds(s, decimals);
  if (s >= 60) {
    s -= 60;
    m += 1;
  }
  return sign + WholeDigits(m) + ":" + STRNUM(s, 2, decimals);
}

std::string FormatHMS(double seconds, int decimals, int forceHours) {
  std::string sign = seconds < 0 ? "-" : "";
  double a = std::fabs(seconds);
  double h = std::floor(a / 3600);
  a -= 3600 * h;
  double m = std::floor(a / 60);
  double s = a - 60 * m;
  CarrySixty(s, m);
  CarrySixty(m, h);
  s = RoundSeconds(s, decimals);
  if (s >= 60) {
    s -= 60;
    m += 1;
  }
  if (m >= 60) {
    m -= 60;
    h += 1;
  }

  const bool force = forceHours != 0;
  auto two = [](const std::string& digits) { return digits.size() < 2 ? "0" + digits : digits; };
  std::string text = sign;
  if (h != 0) text += (force ? two(WholeDigits(h)) : WholeDigits(h)) + ":";
  else if (force) text += "00:";
  if (m != 0) text += ((h != 0 || force) ? two(WholeDigits(m)) : WholeDigits(m)) + ":";
  else if (h != 0 || force) text += "00:";
  return text + STRNUM(s, 2, decimals);
}

std::string FormatRunTime(double seconds, int) {
  if (seconds >= 60) return FormatMinSec(seconds, 2);
  return STRNUM(seconds, -2, 2);
}

double TimeToSeconds(const std::string& text) {
  const std::vector<std::string> parts = SplitAt(text, ':');
  // A minus sign in front belongs to the whole time ('-1:27.36' is -87.36).
  const std::string lead = TrimStr(parts[0]);
  const bool negative = parts.size() > 1 && !lead.empty() && lead[0] == '-';
  auto part = [&](size_t i) {
    double v = LeadingNumber(parts[i]);
    return negative ? std::fabs(v) : v;
  };
  double result;
  if (parts.size() == 1) return LeadingNumber(text);
  if (parts.size() == 2) result = part(0) * 60 + part(1);
  else result = part(0) * 3600 + part(1) * 60 + part(2);
  return negative ? -result : result;
}

double TmeVal(const std::string& text) {
  const std::string t = TrimStr(text);
  if (t.empty()) return 0;
  if (t.find(':') == std::string::npos) return ToDouble(t);
  return TimeToSeconds(t);
}

std::string FormatNumText(const std::string& text, int width, int) {
  if (TrimStr(text).empty()) return "0";
  const double n = LeadingNumber(text);
  if (n == 0) return "0";
  const std::string s = STRNUM(n, width < 0 ? -width : width, 0);
  return StripLeadingZeros(s.substr(0, 4));
}

std::string ZeroPadNumber(const std::string& text, int width) {
  if (LeadingNumber(text) < 0 || static_cast<int>(TrimStr(text).size()) == width) return text;
  std::string t = text;
  const size_t point = t.find('.');
  if (point == std::string::npos) t += ".00";
  else if (point + 1 == t.size()) t += "00";
  else if (point + 2 == t.size()) t += "0";
  return RightChars("00000" + t, static_cast<size_t>(width < 0 ? 0 : width));
}

std::string BlankIfNotPositive(const std::string& text) {
  const std::string t = TrimStr(text);
  return (!t.empty() && LeadingNumber(t) > 0) ? t : "";
}

std::string RightAlignInt(int n) {
  std::string digits = std::to_string(n);
  if (n <= 9) return "  " + digits;
  if (n <= 99) return " " + digits;
  return digits;
}

std::string SignedText(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string PointsSortKey(const std::string& text) {
  std::string s;
  if (text.empty()) s = "999999";
  else if (LeadingNumber(TrimStr(text)) == 0) s = "0000000";
  else s = text;
  const size_t last = s.find_last_not_of(' ');
  s.resize(last == std::string::npos ? 0 : last + 1);
  return RightChars("       " + s, 7);
}

double ToDouble(double value) {
  ErrState = 0;
  return value;
}

double ToDouble(const std::string& value) {
  ErrState = 0;
  const char regional = platform::GetRegionalFormat().decimalSeparator;
  // A text written with the other decimal mark ("1.5" under a decimal comma, "43,84"
  // under a decimal point) is read on the second try.
  const char other = regional == '.' ? ',' : '.';
  double result = 0;
  for (char decimal : {regional, other}) {
    Parse outcome = ParseRegional(value, decimal, result);
    if (outcome == Parse::Ok) return result;
    if (outcome == Parse::Overflow) {
      bool done = TrapErrors("ToDouble", [&] {
        if (ParseRegional(value, decimal, result) == Parse::Overflow)
          throw RunError(kErrOverflow, "Overflow");
      });
      if (done) return result;
      ErrState = 1;  // answered Ignore: the caller can tell the 0 from a read 0
      return 0;
    }
    ErrNum = kErrTypeMismatch;
    ErrDesc = "Type mismatch";
    ErrState = 0;
  }
  ErrState = 1;
  return 0;
}

}  // namespace common
