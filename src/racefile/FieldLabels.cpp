/*
 * Fills the shared label tables iLBL and cLBL with the positions and captions of one entry screen,
 * chosen by record type in SetFieldLabels. Each layout sets LabelCount and then its labels,
 * adapting rows, columns and texts to the discipline, race level and para state. The screens reuse
 * the same label numbers, so a label that does not apply is given a blank caption or left outside
 * LabelCount; otherwise text from the previous screen would remain. The race state must therefore
 * be set before the call.
 */
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "session/EntryModes.h"
#include "session/RaceFacts.h"

namespace racefile {

namespace {

std::string T(int number) { return common::GetResString(number); }

// Columns 1 to 4 of an iLBL row hold row, column, width and alignment, in that order; column 0 is
// not touched here.
void Layout(int n, int row, int col, int width, int align) {
  iLBL[n][1] = static_cast<int16_t>(row);
  iLBL[n][2] = static_cast<int16_t>(col);
  iLBL[n][3] = static_cast<int16_t>(width);
  iLBL[n][4] = static_cast<int16_t>(align);
}

void Label(int n, int row, int col, int width, int align, const std::string& caption) {
  Layout(n, row, col, width, align);
  cLBL[n] = caption;
}

// The unit labels beside the jury's elevations and lengths: their columns and captions
// belong to the jury command.
void UnitLabel(int n, int row) {
  iLBL[n][1] = static_cast<int16_t>(row);
  iLBL[n][3] = 1;
  iLBL[n][4] = 0;
}

void HeaderLabels() {
  LabelCount = 8;
  Label(8, 4, 8, 65, 2, T(4002));
  Label(2, 11, 10, 21, 2, T(4004));
  Label(7, 11, 31, 21, 2, T(4006));
  Label(3, 11, 52, 21, 2, T(4005));
  Label(1, 14, 19, 43, 2, T(4003));
  Label(4, 17, 8, 65, 2, T(4007));
  Label(5, 17, 3, 1, 1, "");
  Label(6, 18, 3, 1, 1, "");
}

void JuryLabels() {
  LabelCount = 34;
  const std::string disc = common::TrimStr(RaceDiscipline);
  // This test uses the stored text, while disc is trimmed so that one-letter codes match with or
  // without their leading blank.
  const bool comb = RaceDiscipline == "SC" || RaceDiscipline == "AC";
  const bool assist = disc == "D" || disc == "SG" || disc == "SC" || disc == "AC";
  const bool length = assist || disc == "SX";
  const bool notSrs = RaceLevel != "SRS";
  // clang-format off
  Label(1, 5, 0, 39, 2, T(4102));
  Label(3, 7, 0, 19, 1, T(4104) + ":");
  Label(5, 8, 0, 19, 1, TdCandidateLine ? T(4118) + ":" : "");
  Label(7, 9, 0, 19, 1, T(4108) + ":");
  Label(9, 10, 0, 19, 1, T(4106) + ":");
  Label(11, 11, 0, 19, 1, assist ? T(4111) + ":" : "");
  Label(13, 13, 3, 39, 2, T(4119));
  Label(15, 14, 0, 19, 1, T(4110) + ":");
  Label(17, 15, 0, 19, 1, T(4113) + ":");
  Label(19, 16, 0, 19, 1, T(4115) + ":");
  Label(23, 17, 0, 19, 1, T(4120) + ":");
  Label(24, 18, 0, 19, 1, T(4121) + ":");
  Label(2, 5, 45, 35, 2, T(4103));
  // A combined race moves this label up to row 6 as a heading, which leaves row 7 for the two run
  // captions and row 9 for their second pair.
  if (comb)
    Label(4, 6, 45, 35, 2, T(4105));
  else
    Label(4, 8, 46, 15, 1, T(4105) + ":");
  Label(21, 7, 46, 16, 2, comb ? T(4431) : "");
  Label(22, 7, 63, 16, 2, comb ? T(4432) : "");
  Label(6, 9, 46, 15, 1, "");
  Label(33, 9, 60, 9, 2, comb ? T(4431) : "");
  Label(34, 9, 70, 9, 2, comb ? T(4432) : "");
  Label(8, 10, 46, 15, 1, T(4107) + ":");
  UnitLabel(25, 10);
  // Labels 29 to 32 are the second unit column, needed only with two sets of values. In other
  // races just the caption is cleared; the old position does no harm on an empty label.
  if (comb) UnitLabel(29, 10); else cLBL[29] = "";
  Label(10, 11, 46, 15, 1, T(4109) + ":");
  UnitLabel(26, 11);
  if (comb) UnitLabel(30, 11); else cLBL[30] = "";
  Label(12, 12, 46, 15, 1, T(4112) + ":");
  UnitLabel(27, 12);
  if (comb) UnitLabel(31, 12); else cLBL[31] = "";
  Label(14, 13, 46, 15, 1, length ? T(4114) + ":" : "");
  UnitLabel(28, 13);
  // These three disciplines have no caption in label 14, so the unit beside it must go too. This
  // has to follow UnitLabel, which leaves captions alone.
  if (disc == "S" || disc == "G" || disc == "KK") cLBL[28] = "";
  if (comb) UnitLabel(32, 13); else cLBL[32] = "";
  Label(16, 14, 46, 15, 1, "");
  if (comb)
    Label(18, 15, 45, 35, 2, notSrs ? T(4116) : "");
  else
    Label(18, 16, 46, 15, 1, notSrs ? T(4116) + ":" : "");
  Label(20, 18, 46, 15, 1, notSrs ? T(4117) + ":" : "");
  // clang-format on
}

void ForerunnerLabels() {
  LabelCount = 12;
  // Searches for SX anywhere in the code, so surrounding blanks do not matter here, unlike in
  // WeatherLabels.
  const bool skiCross = RaceDiscipline.find("SX") != std::string::npos;
  Label(1, 5, 28, 19, 2, T(4202));
  Label(2, 5, 50, 19, 2, T(4203));
  Label(3, 6, 28, 10, 0, "");
  Label(4, 6, 50, 10, 0, "");
  Label(5, 7, 8, 19, 1, T(4204) + ":");
  Label(6, 9, 8, 19, 1, T(4205) + ":");
  Label(7, 16, 8, 19, 1, T(4206) + ":");
  Label(8, 17, 8, 19, 1, T(4207) + ":");
  Label(9, 16, 32, 1, 1, skiCross ? " " : "/");
  Label(10, 16, 54, 1, 1, skiCross ? " " : "/");
  Label(11, 16, 38, 8, 0, skiCross ? " " : T(4208));
  Label(12, 16, 60, 8, 0, skiCross ? " " : T(4208));
}

void WeatherLabels() {
  LabelCount = 19;
  // A NAT race moves the F-value lines down one row, so the first is on row 6 instead of 5.
  const int b0 = RaceLevel == "NAT" ? 1 : 0;
  const bool sx = RaceDiscipline == "SX";
  const bool fis = RaceLevel == "FIS";
  // One F-value line: the name and its value, with the para text in front in a para
  // event; a para line without an F-value is empty.
  auto fLine = [&](int n, int row, const std::string& name, const std::string& value) {
    std::string caption = name + " = " + value;
    if (points::ParaEventActive) {
      caption = T(4399) + " " + name + " = " + value;
      if (common::TrimStr(value).empty()) caption = "";
    }
    Label(n, row, 8, 65, 2, caption);
  };
  Label(8, 4, 8, 65, 2, sx ? " " : T(4301) + " " + "2026 / 2027");
  // These values are typed in as text and match those of DefaultFValue. Change both together, or
  // the screen will show a factor other than the one used by default.
  fLine(9, b0 + 5, T(4302), "1250");
  fLine(10, b0 + 6, T(4303), "730");
  fLine(11, b0 + 7, T(4304), "1010");
  fLine(12, b0 + 8, T(4305), "1190");
  std::string combined = T(4330) + " / " + T(4327);
  // Both combined names are shown unless the race is one of the two, which then stands alone.
  if (RaceDiscipline == "SC") combined = T(4327);
  if (RaceDiscipline == "AC") combined = T(4330);
  fLine(18, b0 + 9, combined, "1360");
  for (int n : {9, 10, 11, 12, 18})
    if (sx) cLBL[n] = " ";
  const bool para = points::ParaEventActive;
  // In a para event the empty value makes fLine drop the whole line, in keeping with the KK
  // default of 0 there.
  fLine(19, b0 + 10, T(4329), para ? "" : "870");
  if (fis || sx) cLBL[19] = "";

  // Row shift of the weather entries: label 1 is on row 11 in a FIS race, 13 in a NAT race and 8
  // for SX, where the blank F-value lines leave room.
  const int a = (!sx && RaceLevel == "NAT") ? 2 : (sx ? -3 : 0);
  const bool fisNotSx = fis && !sx;
  Label(1, a + 11, 3, 38, 1, T(4307) + ": ");
  Label(2, a + 12, 3, 38, 1, T(4308) + ": ");
  Label(3, a + 13, 3, 38, 1, T(4309) + ": ");
  Label(13, a + 13, 46, 1, 1, "C");
  Label(4, a + 14, 3, 38, 1, T(4310) + ": ");
  Label(14, a + 14, 46, 1, 1, "C");
  // Lines that do not apply keep their row, so the labels after them do not move up.
  Label(5, a + 15, 3, 38, 1, (fis || RaceLevel == "NAT") && !sx ? T(4311) + ": " : "");
  Label(6, a + 16, 3, 38, 1, fisNotSx ? T(4312) + ": " : "");
  Label(7, a + 17, 3, 38, 1, fisNotSx ? T(4313) + ": " : "");
  Label(15, a + 18, 3, 38, 1, sx || fis ? T(4324) + ": " : "");
  Label(16, a + 19, 3, 38, 1, fisNotSx ? T(4325) + ": " : "");
  Label(17, a + 20, 3, 38, 1, fisNotSx ? T(4326) + ": " : "");
}

void RacerLabels() {
  const bool league = RaceLevel == "LGR";
  // Label 23 is set only for a league race. Elsewhere the count of 22 leaves it out, so it needs
  // no clearing.
  LabelCount = league ? 23 : 22;
  // Shifts for the lower half: s moves it down one row in a series race, l moves columns three to
  // the left in a league race, and p does the same in a para event.
  const int s = RaceLevel == "SRS" ? 1 : 0;
  const int l = league ? -3 : 0;
  const int p = points::ParaEventActive ? -3 : 0;
  std::string banner;
  const std::string& d = RaceDiscipline;
  // The codes are compared as stored, with the leading blank of " D", " S" and " G"; without it
  // the banner stays empty.
  if (d == " D") banner = T(TwoRunSpeedRace ? 4322 : 4302);
  else if (d == " S") banner = T(4303);
  else if (d == " G") banner = T(4304);
  else if (d == "SG") banner = T(TwoRunSpeedRace ? 4323 : 4305);
  else if (d == "SC") banner = T(4327);
  else if (d == "AC") banner = T(4330);
  else if (d == "SX") banner = T(4328);
  else if (d == "KK") banner = T(4329);
  // The list repeats the codes tested above. A new discipline must be added in both places, or its
  // banner will not appear.
  Label(19, 4, 1, 80, 2,
        d == " D" || d == " S" || d == " G" || d == "SG" || d == "SC" || d == "AC" || d == "SX" ||
                d == "KK"
            ? "*** " + banner + " ***"
            : "");
  Label(3, 5, 3, 43, 2, T(4422));
  Label(2, 5, 47, 9, 2, RaceLevel == "NAT" ? T(2124) : T(4430));
  Label(4, 5, 57, 11, 2, T(4425));
  Label(1, 5, 69, 11, 2, T(4421));
  Label(22, 8, 7, 12, 2, T(4005));
  Label(17, 8, 20, 12, 2, T(4428));
  Label(5, 8, 33, 12, 2, T(4429));
  Label(15, 8, 47, 12, 2, T(4426));
  Label(20, 8, 60, 12, 2, T(2113));
  // The dashed line drops two rows in a series race, from 11 to 13, while the labels below it drop
  // only one.
  Label(11, s == 1 ? 13 : 11, 1, 80, 0, std::string(80, '-'));
  // In run 2 the caption moves right, to column 20 instead of 3 in a plain race, and the para
  // shift is not applied.
  Label(16, s + 13, entry::RunNumber == 2 ? l + 20 : p + l + 3, 21, 1, T(4427) + ":");
  Label(6, s + 14, p + l + 25, 13, 0, T(4431));
  Label(18, s + 14, l + 42, 13, 0, T(4432));
  Label(7, s + 15, p + l + 3, 21, 1, T(4433) + ":");
  Label(8, s + 16, p + l + 3, 21, 1, T(4434) + ":");
  Label(13, s + 17, p + l + 3, 21, 1, T(4438) + ":");
  Label(14, s + 18, p + l + 3, 21, 1, T(4439) + ":");
  Label(9, s + 14, league ? 57 : 62, league ? 24 : 21, 2, T(4435));
  Label(10, s + 15, 66, 12, 2, T(4436));
  Label(12, s + 17, 62, 21, 2, T(4437));
  Label(21, 20, 1, 80, 2, T(2027));
  if (league) Label(23, s + 15, 57, 10, 2, T(4513));
}

}  // namespace

// An unknown record type changes nothing, so the labels of the previous screen stay in force.
void SetFieldLabels(const std::string& recType) {
  if (recType == "HDR") HeaderLabels();
  else if (recType == "JRY") JuryLabels();
  else if (recType == "FOR") ForerunnerLabels();
  else if (recType == "WTH") WeatherLabels();
  else if (recType == "RCR") RacerLabels();
}

}  // namespace racefile
