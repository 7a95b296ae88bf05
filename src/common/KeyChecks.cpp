/*
 * Decides what an entry field does with a keystroke, without touching the box itself.
 * ValidateFieldKey starts from a result that lets the key through, derives the layout from the
 * type code and splits the text at its point and colons. It then tries separator stepping, control
 * keys, the rules of the field's kind and the writing of the character, in that order; a refusal
 * ends the path with key 0. SoundAndShow and the Apply functions carry a result out. Positions in
 * the text count from 1, with 0 for none, while selStart counts from 0.
 */
#include "common/KeyChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace common {

int OvertypeOn = 0;

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Largest whole number with that many digits: 3 gives 999, and 0 or less gives 0.
double Pow10Minus1(int digits) { return std::pow(10.0, std::max(digits, 0)) - 1; }

// Position (from 1) of the first occurrence of c, 0 when none.
int FirstPos(const std::string& s, char c) {
  size_t p = s.find(c);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string WithoutPoints(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  return s;
}

// Characters from position (1-based) on; empty past the end.
std::string From(const std::string& s, int position) {
  if (position < 1) position = 1;
  return position > static_cast<int>(s.size()) ? std::string() : s.substr(position - 1);
}

// Characters from position (1-based) up to the point (position, 0 for none) when the point
// stands at or after it. The seconds of a time end at the point: read with their fraction,
// 59.36 would count as more than 59.
std::string UpToPoint(const std::string& s, int position, int point) {
  std::string part = From(s, position);
  // With 5:59.36, position 3 and point 5, the part 59.36 is cut to 59.
  if (point >= position) part.resize(static_cast<size_t>(point - std::max(position, 1)));
  return part;
}

// Builds the part as it would read after the key and compares that, so a limit is enforced before
// the text changes. An empty part has nothing to overwrite and takes the character as an insert. A
// value equal to the maximum passes.
bool Exceeds(const std::string& part, double maximum, char c, int position, bool insert) {
  std::string s = part;
  int len = static_cast<int>(s.size());
  if (insert || len == 0) {
    position = std::clamp(position, 1, len + 1);
    s.insert(static_cast<size_t>(position - 1), 1, c);
  } else {
    position = std::clamp(position, 1, len);
    s[static_cast<size_t>(position - 1)] = c;
  }
  return LeadingNumber(s) > maximum;
}

// The parts of a box's text the number rules look at.
struct TextParts {
  int len = 0;
  int point = 0;         // first "." (clock time: first ":" when there is no ".")
  std::string integer;   // before the point
  std::string fraction;  // after the point
  int colons = 0;
  int firstColon = 0;  // only when there are two or more
  int lastColon = 0;
};

// Splits 1:02:30.5 into point 8, integer 1:02:30, fraction 5, first colon 2 and last colon 5. The
// integer part keeps its colons, which the length check in NumberPartRules has to allow for.
TextParts PartsOf(const std::string& text, const FieldFormat& f) {
  TextParts p;
  p.len = static_cast<int>(text.size());
  p.point = FirstPos(text, '.');
  if (f.kind == 8 && p.point == 0) p.point = FirstPos(text, ':');
  p.integer = p.point ? text.substr(0, static_cast<size_t>(p.point - 1)) : text;
  p.fraction = p.point ? text.substr(static_cast<size_t>(p.point)) : std::string();
  p.colons = static_cast<int>(std::count(text.begin(), text.end(), ':'));
  p.lastColon = LastCharPos(":", text);
  p.firstColon = p.colons >= 2 ? FirstPos(text, ':') : 0;
  return p;
}

// Beep and Message both refuse the key: the first sounds, the second shows the field's mask
// instead.
enum class Verdict { Pass, Beep, Message };

struct RuleOutcome {
  Verdict verdict = Verdict::Pass;
  bool moveOver = false;  // the caret steps over the separator it stands at
};

// The limits of the number kinds for one printable character, before the kind's own rules.
RuleOutcome NumberPartRules(const FieldFormat& f, const std::string& view, const TextParts& p,
                            int cp, char ch, bool insert) {
  RuleOutcome out;
  auto message = [&] {
    out.verdict = Verdict::Message;
    return out;
  };
  auto beep = [&] {
    out.verdict = Verdict::Beep;
    return out;
  };
  const int n = f.timeDigits;
  const bool numberChar = IsDigit(ch) || ch == '.' || ch == '-';
  bool colonAsPart = false;  // a second colon counted as a character of the minutes

  // Settles a typed colon completely, except for a second colon inside a two-colon field, which
  // goes on to the checks below as part of the minutes.
  if (ch == ':' && f.IsTime()) {
    if (p.colons >= 2) {
      // Typing on a colon that is already there adds nothing. In overtype StepsOverSeparator has
      // taken this case before, so it is met here when inserting.
      if (cp == p.firstColon || cp == p.lastColon) {
        out.moveOver = cp == p.lastColon;
        return beep();
      }
      return message();
    }
    if (p.colons == 1 && cp == p.lastColon) {
      out.moveOver = true;
      return beep();
    }
    if (f.colons == 1 && p.colons == 1) return message();
    // Keeps the colon from standing further right than the layout allows. With two time digits the
    // last place is 3 in MM:SS and 6 in HH:MM:SS.
    if (cp > (f.colons == 1 ? n + 1 : n + 4)) return message();
    // A time cannot start with its colon.
    if (cp == 1) return beep();
    // The first colon of a one-colon field splits the digits at the caret, so both halves are
    // checked at once. In 1230 at position 3 it makes 12 and 30 and passes; in 1275 the 75 is
    // above 59.
    if (f.colons == 1) {
      double minutes = LeadingNumber(view.substr(0, static_cast<size_t>(cp - 1)));
      double seconds = LeadingNumber(UpToPoint(view, cp, p.point));
      if (minutes > Pow10Minus1(n) || seconds > 59) return message();
      return out;
    }
    if (p.colons == 0) return out;     // the first colon of a two-colon field
    if (cp < p.lastColon) return out;  // typed before the first colon
    // A second colon may follow the first directly at the end of the text, so that the minutes can
    // be filled in later, and it may stand right before the point.
    if ((insert && cp == p.len + 1 && cp == p.lastColon + 1) || cp == p.point) return out;
    if (p.point && cp > p.point) return beep();
    int minuteChars = std::max(0, p.len - p.lastColon - 1);
    double minutes = LeadingNumber(
        view.substr(static_cast<size_t>(p.lastColon), static_cast<size_t>(minuteChars)));
    if (LeadingNumber(p.integer) > Pow10Minus1(n) || minutes > 59) return message();
    colonAsPart = true;
  }

  // A character typed at the point itself lands in front of it and so belongs to the integer part.
  const bool beforePoint = p.point == 0 || cp <= p.point;
  if ((numberChar || colonAsPart) && beforePoint) {
    if (f.kind == 8) {
      // The left side of a clock time is its hours: a 4 typed after 2 would make 24 and is
      // refused.
      if (Exceeds(p.integer, 23, ch, cp, insert)) return message();
    } else if (f.colons == 2) {
      // Typing over a colon would break the time apart.
      if (!insert && p.colons > 0 && (cp == p.lastColon || cp == p.firstColon)) return beep();
      if (p.colons >= 1 && cp > p.lastColon) {
        // The caret is turned into a position within the part behind the last colon. In 1:02:3 a 0
        // typed at position 7 is character 2 of that part and gives 30.
        if (Exceeds(UpToPoint(view, p.lastColon + 1, p.point), 59, ch, cp - p.lastColon, insert))
          return message();
      } else if (p.colons >= 2 && cp > p.firstColon) {
        std::string minutes = view.substr(static_cast<size_t>(p.firstColon),
                                          static_cast<size_t>(p.lastColon - p.firstColon - 1));
        // At the last colon an insert still extends the minutes: in 1:6:30 a 9 typed at position 4
        // would make them 69.
        if (Exceeds(minutes, 59, ch, cp - p.firstColon, insert)) return message();
      }
    } else if (f.colons == 1 && p.colons >= 1) {
      const int c = p.lastColon;
      if (!insert && cp == c) return beep();
      // A point put in front of the colon would fall into the minutes instead of the seconds.
      if (ch == '.' && insert && cp == c && p.point == 0) return beep();
      if (cp > c && Exceeds(UpToPoint(view, c + 1, p.point), 59, ch, cp - c, insert))
        return message();
    }
    // The capacity leaves out colons, but the integer part contains them, so they are added. With
    // code 6.2 the capacity is 4, and 12:30 is full at 5 characters. A point takes no place before
    // itself and is let through; a minus sign does take one.
    if (insert && ch != '.' && static_cast<int>(p.integer.size()) >= f.capacity + p.colons)
      return beep();
    return out;
  }
  if (numberChar && !beforePoint) {
    if (f.kind == 8 && Exceeds(p.fraction, 59, ch, cp - p.point, insert)) return message();
    // Overwriting keeps the length, so the number of decimals limits inserts alone.
    if (insert && static_cast<int>(p.fraction.size()) >= f.decimals) return beep();
    return out;
  }
  return beep();  // letters, blanks, a colon outside a time field or after the point
}

// The untouched result means that the key passes, which is what the early returns of the checks
// hand back. Clamping the caret keeps the positions derived from it within the text or one past
// its end.
KeyCheckResult Start(const std::string& text, int selStart, int key, int overtype) {
  KeyCheckResult r;
  r.key = key;
  r.text = text;
  r.selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
  r.overtype = overtype;
  return r;
}

}  // namespace

FieldFormat DeriveFieldFormat(float typeCode, int width, int decimals) {
  FieldFormat f;
  double code = typeCode;
  // Time codes carry their digit count behind the point, so 6.2 must come out as kind 6.
  f.kind = code < 5.5 ? static_cast<int>(code) : static_cast<int>(std::nearbyint(code));
  // A code outside the known kinds falls back to kind 1, which takes characters without a rule of
  // its own.
  if (f.kind < 0 || f.kind > 8) f.kind = 1;
  f.decimals = decimals;
  auto hashes = [](int count) { return std::string(static_cast<size_t>(std::max(count, 0)), '#'); };
  auto fractionMask = [&](int d) { return d >= 1 ? "." + hashes(d) : std::string(); };
  if (f.kind == 3 || f.kind == 5) {
    // The width covers the point and the decimals too: width 7 with 2 decimals leaves 4 places and
    // the mask ####.##.
    f.capacity = decimals >= 1 ? width - 1 - decimals : width;
    f.mask = hashes(f.capacity) + fractionMask(decimals);
  } else if (f.IsTime()) {
    char buf[32];
    // The digit is read from the printed text because a float 6.2 is slightly below 6.2 once
    // widened to double. The six significant digits of %g round that away, so the last character
    // is 2.
    std::snprintf(buf, sizeof buf, "%g", code);
    f.timeDigits = buf[0] ? buf[std::char_traits<char>::length(buf) - 1] - '0' : 0;
    if (f.timeDigits < 0 || f.timeDigits > 9) f.timeDigits = 0;
    f.colons = f.kind == 6 ? 1 : 2;
    f.capacity = f.timeDigits + (f.kind == 6 ? 2 : 5);
    std::string lead(static_cast<size_t>(f.timeDigits), f.kind == 6 ? 'M' : 'H');
    f.mask = lead + (f.kind == 6 ? ":SS" : ":MM:SS") + fractionMask(decimals);
  } else if (f.kind == 8) {
    f.capacity = 2;
    f.decimals = 2;
    f.mask = "HH:MM";
  }
  return f;
}

bool WouldExceedMax(const std::string& part, double maximum, char c, int position, bool insert,
                    const std::string& mask) {
  if (!Exceeds(part, maximum, c, position, insert)) return false;
  selftest::MsgBox(GetResString(1133) + " " + mask, selftest::MB_OK);
  return true;
}

namespace {

// A slash in a time field is its colon, and a colon in a clock time its point; view is
// the text as the later rules read it.
void TranslateKey(const FieldFormat& f, char& ch, std::string& view) {
  if (f.IsTime() && ch == '/') ch = ':';
  // Changes the copy that the rules read; the box's own text keeps its slashes.
  if (f.IsTime() && ch == ':') std::replace(view.begin(), view.end(), '/', ':');
  if (f.kind == 8 && ch == ':') ch = '.';
}

// The surviving character goes to the box to insert, or is written over the one at the
// caret; a full field takes no further character.
void WriteCharacter(KeyCheckResult& r, char ch, bool insert, int cp, int selStart, bool full) {
  if (insert) {
    r.key = static_cast<unsigned char>(ch);
  } else {
    // There is a character to replace here, since a caret past the end has already switched the
    // key to insert.
    r.text[static_cast<size_t>(cp - 1)] = ch;
    r.textWritten = true;
    r.selStart = selStart + 1;
    // The character is already in the text, so the box must not insert it again.
    r.key = 0;
  }
  // Matters for inserts alone, as an overwrite has cleared the key already.
  if (full) r.key = 0;
}

// In overtype, a point or colon typed on the number's own separator steps over it.
bool StepsOverSeparator(KeyCheckResult& r, const FieldFormat& f, const std::string& view,
                        const TextParts& p, int cp, char ch, int selStart) {
  const bool atPoint = ch == '.' && p.point && cp == p.point;
  const bool atColon =
      ch == ':' && f.IsTime() && cp <= p.len && view[static_cast<size_t>(cp - 1)] == ':';
  if (!atPoint && !atColon) return false;
  r.key = 0;
  // On the first of two colons the key is swallowed but the caret stays where it is.
  if (atPoint || cp == p.lastColon) r.selStart = selStart + 1;
  return true;
}

// Backspace, Enter, Escape and Ctrl+Backspace; false for any other key.
bool HandlesControlKey(KeyCheckResult& r, int keyChar, const FieldFormat& f,
                       const std::string& view, const TextParts& p, int selStart) {
  switch (keyChar) {
    case kKeyBackspace:
      // The caret stands right behind the point, so Backspace would join fraction and integer
      // part. With 4 places 1234.56 would become 123456 and the key is refused, while 12.3 may
      // become 123.
      if (f.IsNumber() && p.point && selStart == p.point) {
        bool broken;
        if (f.IsTime() && p.colons > 0) {
          // In a time the digits behind the last colon are what grows: 5:30.5 would turn its
          // seconds into 305.
          broken = LeadingNumber(WithoutPoints(From(view, p.lastColon + 1))) > 59;
        } else {
          broken = LeadingNumber(WithoutPoints(view)) > Pow10Minus1(f.capacity);
        }
        if (broken) {
          r.key = 0;
          r.beeps = 2;
        }
      }
      return true;
    case kKeyEnter:
      // Enter counts as accepted until a part proves too large, which takes the move back and asks
      // for the mask.
      r.moveCode = 1;
      if (f.IsNumber()) {
        // Without the absolute value a negative number would pass whatever its size.
        double whole = std::fabs(LeadingNumber(p.integer));
        double fraction = LeadingNumber(p.fraction);
        double wholeMax = f.kind == 8 ? 23 : Pow10Minus1(f.capacity);
        // The fraction is compared as a whole number: with 2 decimals 567 is above 99. With no
        // decimals the limit is 0, so a fraction of zeros still passes.
        double fractionMax = f.kind == 8 ? 59 : Pow10Minus1(f.decimals);
        if (whole > wholeMax || fraction > fractionMax) {
          r.moveCode = 0;
          r.formatMask = f.mask;
        }
      }
      return true;
    case kKeyEscape: r.moveCode = 2; return true;
    case kKeyCtrlBackspace:
      r.key = 0;
      r.text.clear();
      r.textWritten = true;
      r.selStart = 0;
      return true;
    default: return false;
  }
}

// The typed character against the field's kind: upper-cased in a text field, the number
// and time rules otherwise. False when the key is refused (r says how).
bool AcceptsCharacter(KeyCheckResult& r, const FieldFormat& f, const std::string& view,
                      const TextParts& p, int cp, char& ch, bool insert, bool numberChar,
                      int selStart) {
  // Refuses with a sound. Stepping over is for a separator or sign that already stands at the
  // caret, so retyping it moves on.
  auto refuse = [&](bool moveOver) {
    r.key = 0;
    r.beeps = 2;
    if (moveOver) r.selStart = selStart + 1;
    return false;
  };

  switch (f.kind) {
    case 0: ch = UCaseChar(ch); break;
    case 1: break;
    case 2:
      // Kind 2 drops other characters silently, whereas kind 4 beeps.
      if (!numberChar) {
        r.key = 0;
        return false;
      }
      break;
    case 4:
      if (!IsDigit(ch)) return refuse(false);
      break;
    default: {
      // The general limits come first; what follows narrows a passed character by what each kind
      // permits.
      RuleOutcome rule = NumberPartRules(f, view, p, cp, ch, insert);
      if (rule.verdict == Verdict::Message) {
        r.key = 0;
        r.formatMask = f.mask;
        return false;
      }
      if (rule.verdict == Verdict::Beep) return refuse(rule.moveOver);
      const bool atPoint = p.point && cp == p.point;
      if (f.kind == 3) {
        // A minus sign is allowed once and at the very start. The length test protects the lookup
        // when the caret is behind the last character.
        if (ch == '-' && (cp != 1 || view.find('-') != std::string::npos))
          return refuse(cp <= p.len && view[static_cast<size_t>(cp - 1)] == '-');
        if (ch == '.' && (f.decimals < 1 || p.point)) return refuse(atPoint);
      } else {
        // Kind 3 is the one number kind that takes a minus sign.
        if (ch == '-') return refuse(false);
        if (ch == '.') {
          // With two colons side by side, a point at the second one would land between them.
          bool sideBySide = p.colons >= 2 && p.lastColon == p.firstColon + 1;
          if (p.point || (p.firstColon && cp == p.firstColon) || (sideBySide && cp == p.lastColon))
            return refuse(atPoint);
        }
        if (ch == ':') {
          bool afterPoint = p.point && cp > p.point;
          bool tooMany = p.colons >= f.colons;
          // Refuses a second colon next to the first while text follows it. At the end of the text
          // it is allowed, matching the exception in NumberPartRules.
          bool besideOnly = f.colons == 2 && p.colons == 1 &&
                            (cp == p.lastColon || cp == p.lastColon + 1) && cp <= p.len;
          if (afterPoint || tooMany || besideOnly) return refuse(cp == p.lastColon);
        }
      }
      break;
    }
  }
  return true;
}

}  // namespace

KeyCheckResult ValidateFieldKey(const std::string& text, int selStart, int keyChar, float typeCode,
                                int width, int decimals, int overtype, int caretHeight,
                                int caretInsertWidth, int caretOvertypeWidth) {
  KeyCheckResult r = Start(text, selStart, keyChar, overtype);
  // Tab, and fields with a negative type code, pass before anything is derived, so the caret sizes
  // stay 0 as well.
  if (keyChar == kKeyTab || typeCode < 0) return r;
  const FieldFormat f = DeriveFieldFormat(typeCode, width, decimals);
  // Continues with the clamped caret, on which the indexing below relies.
  selStart = r.selStart;

  char ch = static_cast<char>(keyChar);
  std::string view = text;
  TranslateKey(f, ch, view);

  const TextParts p = PartsOf(view, f);
  const int cp = selStart + 1;
  // Accented letters (Windows-1252 above 127) are characters like any other: upper-cased
  // in a text field, refused in a number field, and never beyond the field's width.
  const bool printable = (keyChar >= 32 && keyChar <= 126) || (keyChar >= 128 && keyChar <= 255);

  r.moveCode = 0;
  r.caretWidth = overtype == 1 ? caretOvertypeWidth : caretInsertWidth;
  r.caretHeight = caretHeight;

  // Has to come before the kind rules, which would answer a second point or colon with a beep.
  if (printable && f.IsNumber() && overtype == 1 &&
      StepsOverSeparator(r, f, view, p, cp, ch, selStart))
    return r;
  if (HandlesControlKey(r, keyChar, f, view, p, selStart)) return r;
  if (!printable) return r;

  bool insert = overtype == 0 || cp > p.len;
  const bool numberChar = IsDigit(ch) || ch == '.' || ch == '-';
  // In overtype a digit typed at the point must not replace it. In 12.5 a 4 at position 3 is
  // inserted and gives 124.5, if the capacity allows it.
  if (f.IsNumber() && numberChar && (p.point == 0 || cp <= p.point)) {
    if (p.integer.empty() || cp == p.point || cp > static_cast<int>(p.integer.size()))
      insert = true;
  }
  if (!AcceptsCharacter(r, f, view, p, cp, ch, insert, numberChar, selStart)) return r;
  // The width is compared with the length before the key. A field that is full swallows the
  // character without a sound, after the kind rules had their chance to beep.
  WriteCharacter(r, ch, insert, cp, selStart, p.len >= width);
  return r;
}

KeyCheckResult ValidateDecimalKey(const std::string& text, int selStart, int keyCode, int shift,
                                  float typeCode, int width, int decimals, int overtype,
                                  bool keyPreview, int caretHeight, int caretInsertWidth,
                                  int caretOvertypeWidth) {
  KeyCheckResult r = Start(text, selStart, keyCode, overtype);
  if (typeCode < 0) return r;
  const FieldFormat f = DeriveFieldFormat(typeCode, width, decimals);
  if (keyCode == kKeyDelete) {
    int point = FirstPos(text, '.');
    // Delete takes the character behind the caret, so the guard applies when the caret is right
    // before the point, the mirror image of Backspace in HandlesControlKey.
    if (point && r.selStart + 1 == point) {
      bool broken = false;
      if (f.IsTime()) {
        if (text.find(':') != std::string::npos) {
          broken = LeadingNumber(WithoutPoints(From(text, LastCharPos(":", text) + 1))) > 59;
        } else {
          broken = LeadingNumber(WithoutPoints(text)) > Pow10Minus1(f.capacity);
        }
      } else if (typeCode == 3.0f || typeCode == 5.0f) {
        // With width 7 and 2 decimals the limit is 9999: 1234.5 would become 12345 and is kept,
        // while 12.5 may become 125.
        broken = LeadingNumber(WithoutPoints(text)) > Pow10Minus1(width - decimals - 1);
      }
      if (broken) {
        r.key = 0;
        r.beeps = 2;
      }
    }
  } else if (keyCode == kKeyInsert) {
    // The new mode is only reported in the result; OvertypeOn is not changed here, so the caller
    // has to store it.
    if (!keyPreview) r.overtype = overtype == 1 ? 0 : 1;
    r.caretWidth = r.overtype == 1 ? caretOvertypeWidth : caretInsertWidth;
    r.caretHeight = caretHeight;
  }
  return r;
}

KeyCheckResult BlockPointDelete(const std::string& text, int selStart, int keyCode, int shift,
                                float typeCode) {
  KeyCheckResult r = Start(text, selStart, keyCode, OvertypeOn);
  if (typeCode < 0 || keyCode != kKeyDelete) return r;
  int point = FirstPos(text, '.');
  // Cancels silently and whatever the joined number would be. A point at the very start, as in .5,
  // may be deleted.
  if (point > 1 && r.selStart + 1 == point) r.key = 0;
  return r;
}

void SoundAndShow(const KeyCheckResult& result) {
  if (result.beeps > 0) Beep(result.beeps);
  if (!result.formatMask.empty())
    selftest::MsgBox(GetResString(1133) + " " + result.formatMask, selftest::MB_OK);
}

void ApplyKeyPress(const KeyCheckResult& result, std::string& text, int& selStart) {
  // Takes over the checked text first, so that a character written by the check, or a cleared
  // field, arrives with key 0 and nothing more is added.
  text = result.text;
  selStart = std::clamp(result.selStart, 0, static_cast<int>(text.size()));
  if (result.key == kKeyBackspace) {
    if (selStart > 0) text.erase(static_cast<size_t>(--selStart), 1);
  } else if (result.key >= 32 && result.key != kKeyCtrlBackspace && result.key <= 255) {
    text.insert(static_cast<size_t>(selStart), 1, static_cast<char>(result.key));
    ++selStart;
  }
}

// Results of key-down and key-press checks must not be swapped: 46 means Delete here, but in
// ApplyKeyPress it is the character for a point.
void ApplyKeyDown(const KeyCheckResult& result, std::string& text, int& selStart) {
  text = result.text;
  selStart = std::clamp(result.selStart, 0, static_cast<int>(text.size()));
  if (result.key == kKeyDelete && selStart < static_cast<int>(text.size()))
    text.erase(static_cast<size_t>(selStart), 1);
}

}  // namespace common
