// The placing of the racers in the automatic draw: the random draw of the whole field, the
// widening of the top seed over racers on the cut points, the four ways of forming the top
// seed (kept as it stands, drawn by the computer, by points or inverted, drawn by hand),
// the pass that places the rest of the field in seed order, and the computer draws of
// racers on equal seed points.
#include <algorithm>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "startorder/DrawHelpers.h"
#include "startorder/DrawRun.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"

namespace startorder {

namespace {

using racefile::RacerCount;

constexpr const char* kNewLine = "\r\n";

std::string Res(int number) { return common::GetResString(number); }

bool AskYes(const std::string& prompt) {
  return common::QueryBox(prompt, Res(1100), common::CapYes) == 1;
}

size_t At(int32_t index) { return static_cast<size_t>(index); }

// The seed order as the racer file holds it now, racers 1..RacerCount (entry 0 unused).
std::vector<SeedRacer> ReadSeedOrder() {
  std::vector<SeedRacer> seeds(At(RacerCount) + 1);
  for (int32_t i = 1; i <= RacerCount; ++i)
    seeds[At(i)] = ReadSeedRacer(racefile::SortRecNo.at(At(i)));
  return seeds;
}

// The run of racers on equal seed points that holds the last racer of the top seed and
// the racer at the cut.
struct CutGroup {
  bool exists = false;
  int32_t start = 0;
  int32_t end = 0;
  double value = 0;
};

CutGroup FindCutGroup(const std::vector<SeedRacer>& seeds, int32_t cut) {
  CutGroup group;
  if (cut < 2 || cut > RacerCount) return group;
  int32_t open = 0;
  for (int32_t i = 2; i <= cut - 1; ++i) {
    if (seeds[At(i)].value == seeds[At(i - 1)].value) {
      if (open == 0) open = i - 1;
    } else {
      open = 0;
    }
  }
  const double cutValue = seeds[At(cut - 1)].value;
  int32_t end = 0;
  for (int32_t i = cut; i <= RacerCount && seeds[At(i)].value == cutValue; ++i) end = i;
  if (end == 0) return group;
  group.exists = true;
  group.start = open != 0 ? open : cut - 1;
  group.end = end;
  group.value = cutValue;
  return group;
}

// How the top seed is formed in this draw.
struct TopSeedMode {
  bool keep = false;      // the present top seed stays
  bool computer = false;  // drawn by the computer
  bool byPoints = false;  // by points, or inverted
  bool manual = false;    // drawn by hand
  bool topList = false;   // the top racers are listed for the hand draw
};

class Placer {
 public:
  explicit Placer(DrawRun& run) : run_(run) {}

  PlacingEnd Run() {
    if (run_.method == 2) return DrawWholeField();
    seeds_ = ReadSeedOrder();
    if (run_.method == 1) {
      if (!Widen()) return DrawWholeField();
      FormTopSeed();
    }
    PlacingPass();
    AfterPass();
    if (run_.cut >= 2 && run_.cut - 1 <= RacerCount)
      run_.cutPoints = seeds_[At(run_.cut - 1)].points;
    return PlacingEnd::Normal;
  }

 private:
  // The bib text a racer placed at the position receives (its own when bibs are kept).
  std::string BibText(const SeedRacer& racer, int32_t position) const {
    return run_.keepBibs ? racer.bib : common::RightAlignInt(run_.BibAt(position));
  }

  void CheckPosition(int32_t position) const {
    if (position < 1 || position > RacerCount) common::ThrowSubscriptOutOfRange();
  }

  // Writes the racer's start position and (unless kept) bib; a listing line when code > 0.
  std::string Place(const SeedRacer& racer, int32_t position, int code, int32_t drawn) {
    CheckPosition(position);
    const std::string start = common::RightAlignInt(position);
    const std::string bib = BibText(racer, position);
    WriteDrawFields(racer.recNo, run_.keepBibs ? nullptr : &bib, &start, false);
    if (code > 0) {
      std::string points = common::TrimStr(racer.points);
      WriteComputedDrawLine(run_.listFile, run_.listLines, code, racefile::Fit(racer.name, 21),
                            points, drawn, start, bib);
    }
    return bib;
  }

  // Every racer without bib (unless kept) and without start positions.
  void ClearAll() {
    const std::string empty;
    for (int32_t i = 1; i <= RacerCount; ++i)
      WriteDrawFields(seeds_[At(i)].recNo, run_.keepBibs ? nullptr : &empty, &empty, true);
  }

  PlacingEnd DrawWholeField() {
    if (seeds_.empty()) seeds_ = ReadSeedOrder();
    RandomPermutation(RacerCount);
    const std::vector<int32_t> number = DrawNumber;
    const std::vector<int32_t> order = DrawOrder;
    for (int32_t i = 1; i <= RacerCount; ++i) {
      const int32_t drawn = order[At(i)];
      Place(seeds_[At(i)], number[At(drawn)], 5, drawn);
    }
    return PlacingEnd::RandomDrawOfAll;
  }

  // Widens the top seed over the racers tied at the cut as often as the operator wants.
  // False when the top seed came to cover the whole field.
  bool Widen() {
    for (;;) {
      run_.cut = std::min(run_.cut, RacerCount);
      group_ = FindCutGroup(seeds_, run_.cut);
      if (!group_.exists) return true;
      const std::string prompt = Res(2346) + " <" + common::SignedText(group_.start) + " -" +
                                 common::SignedText(group_.end) + " >" + kNewLine + kNewLine +
                                 Res(2347) + common::SignedText(group_.end);
      if (!AskYes(prompt)) return true;
      run_.cut = group_.end + 1;
      if (run_.cut > RacerCount) return false;
    }
  }

  void FormTopSeed() {
    if (!run_.redraw) {
      mode_.keep = true;
      if (group_.exists) {
        SortRacersBySeedPoints(run_.path, run_.direction);
        seeds_ = ReadSeedOrder();
        group_ = CutGroup();
      }
      return;
    }
    int32_t shown = run_.cut - 1;
    if (run_.cut == RacerCount && run_.entered + 1 != RacerCount) shown = RacerCount;
    if (AskYes(Res(2348) + " <" + common::SignedText(shown) + " >" + kNewLine + kNewLine +
               Res(2349))) {
      mode_.computer = true;
      ComputerDrawTopSeed();
      return;
    }
    if (AskYes(Res(2350))) {
      const bool invert = AskYes(Res(2351));
      ClearAll();
      DrawTiedRacers(run_.cut, invert ? "Y" : "N", run_.listFile, run_.listLines);
      for (int32_t k = 1; k <= run_.cut - 1; ++k) {
        const int32_t position = TopSeedTable.at(At(k))[1];
        const int32_t recNo = TopSeedTable.at(At(k))[2];
        CheckPosition(position);
        const std::string start = common::RightAlignInt(position);
        const std::string bib = common::RightAlignInt(run_.BibAt(position));
        WriteDrawFields(recNo, run_.keepBibs ? nullptr : &bib, &start, false);
      }
      mode_.byPoints = true;
      return;
    }
    mode_.manual = true;
    if (AskYes(Res(2352))) {
      mode_.topList = true;
      topSizeAtStart_ = run_.cut - 1;
      pointsAtCut_ = run_.cut <= RacerCount ? seeds_[At(run_.cut)].points : std::string();
      racefile::DeleteFileQuietly(TopRacersPath());
      topFile_.reset(common::GetFreeFile());
      common::OpenFile(topFile_.get(), TopRacersPath(), common::FileMode::Output);
    }
    ClearAll();
  }

  void ComputerDrawTopSeed() {
    ClearAll();
    const int32_t top = run_.cut - 1;
    RandomPermutation(top);
    const std::vector<int32_t> number = DrawNumber;
    const std::vector<int32_t> order = DrawOrder;
    std::vector<int32_t> slotIndex;  // seed index of the racer in each slot of the cut group
    common::FileNumberGuard special;
    const int32_t size = group_.exists ? group_.end - group_.start + 1 : 0;
    for (int32_t i = 1; i <= top; ++i) {
      int32_t index = i;
      if (group_.exists && i >= group_.start) {
        if (i == group_.start) {
          racefile::DeleteFileQuietly(SpecialDrawPath());
          special.reset(common::GetFreeFile());
          common::OpenFile(special.get(), SpecialDrawPath(), common::FileMode::Random,
                           kSpecialDrawRecordLength);
          RandomPermutation(size);
          slotIndex.assign(At(size) + 1, 0);
          for (int32_t j = 1; j <= size; ++j) {
            const int32_t slot = DrawNumber.at(At(DrawOrder.at(At(j))));
            const int32_t member = group_.start - 1 + j;
            slotIndex.at(At(slot)) = member;
            const SeedRacer& racer = seeds_[At(member)];
            common::PutRecord(
                special.get(), slot,
                SpecialDrawRecord(member, racer.name, racer.points, DrawOrder[At(j)], slot));
          }
        }
        // The tied racers' top places go to the members drawn into the first slots.
        index = slotIndex.at(At(i - group_.start + 1));
        if (index < group_.start || index > group_.end) common::ThrowSubscriptOutOfRange();
      }
      const int32_t drawn = order[At(i)];
      Place(seeds_[At(index)], number[At(drawn)], 1, drawn);
    }
    if (special.get() == 0) return;
    const bool noPoints = racefile::RaceLevel == "SRS" ? group_.value == 0 : group_.value == 999;
    for (int32_t slot = 1; slot <= size; ++slot) {
      if (noPoints && slot > top - group_.start + 1) break;
      const std::string record = common::GetRecord(special.get(), slot);
      AppendComputedDrawLine(run_.listFile, run_.listLines,
                             "2  " + record.substr(record.size() - 40) + "     ");
    }
    special.reset(0);
    racefile::DeleteFileQuietly(SpecialDrawPath());
  }

  struct Recorded {
    bool any = false;
    SeedRacer racer;
    std::string start, bib;
    int32_t r = 0;
    bool inMatchFile = false;
  };

  void AddToMatchFile(const SeedRacer& racer, const std::string& start, const std::string& bib) {
    if (matchFile_.get() == 0) {
      racefile::DeleteFileQuietly(MatchingPointsPath());
      matchFile_.reset(common::GetFreeFile());
      common::OpenFile(matchFile_.get(), MatchingPointsPath(), common::FileMode::Output);
    }
    common::WriteLine(matchFile_.get(), MatchingPointsLine(racer.points, racer.name, start, bib));
    matchRecNos_.push_back(racer.recNo);
  }

  void PlacingPass() {
    const bool topKept = mode_.keep || mode_.computer || mode_.byPoints;
    const bool cutDraw = mode_.computer && group_.exists;
    const double cutValue = group_.exists ? group_.value : 0;
    int32_t r = mode_.keep || mode_.computer ? run_.cut - 1 : 0;
    std::string previousPoints;
    Recorded recorded;
    bool asked = false;
    bool cutYes = false;
    int32_t cutBase = 0, cutCount = 0, cutPlaced = 0;
    std::vector<int32_t> cutNumber, cutOrder;
    bool listEnded = false;
    const std::string empty;

    for (int32_t i = 1; i <= RacerCount; ++i) {
      const SeedRacer racer = ReadSeedRacer(racefile::SortRecNo.at(At(i)));
      const double present = common::LeadingNumber(racer.start);
      if (topKept && present > 0 && present < run_.cut) {
        r = std::max(r, static_cast<int32_t>(present));
        previousPoints = racer.points;
        continue;
      }
      WriteDrawFields(racer.recNo, run_.keepBibs ? nullptr : &empty, &empty, true);
      const std::string bibNow = run_.keepBibs ? racer.bib : std::string();
      if (mode_.topList && i < run_.cut && !listEnded) {
        if (racer.points == pointsAtCut_) {
          common::WriteLine(topFile_.get(), TopRacersMarkerLine());
          run_.cut = i;
          previousPoints = racer.points;
          listEnded = true;
        } else {
          const int32_t tied = group_.exists && i >= group_.start ? topSizeAtStart_ : 0;
          common::WriteLine(topFile_.get(), TopRacersLine(racer.name, racer.points, tied));
        }
      }
      ++r;

      if (mode_.manual && i < run_.cut && racer.value != cutValue) {
        previousPoints = racer.points;
        recorded = {true, racer, "", bibNow, r, false};
        continue;
      }

      if (cutDraw && racer.value == cutValue) {
        if (!asked) {
          asked = true;
          // One answer for the whole draw: a Yes here draws the later runs too.
          cutYes = AskYes(Res(2353));
          matchDraw_ = cutYes;
          if (cutYes) {
            cutBase = r - 1;
            cutCount = group_.end - cutBase;
            RandomPermutation(cutCount);
            cutNumber = DrawNumber;
            cutOrder = DrawOrder;
          }
        }
        if (cutYes && cutPlaced < cutCount) {
          ++cutPlaced;
          const int32_t drawn = cutOrder.at(At(cutPlaced));
          const int32_t position = cutBase + cutNumber.at(At(drawn));
          const std::string bib = Place(racer, position, cutCount == 1 ? 6 : 3, drawn);
          previousPoints = racer.points;
          r = std::max(r, recorded.r);
          recorded = {true, racer, common::RightAlignInt(position), bib, r, false};
          continue;
        }
      }

      // Racers tied at the cut whom the top draw left out wait for a draw, by the computer
      // or by hand, wherever they stand in the seed order.
      const bool leftOutOfTop = cutDraw && racer.value == cutValue;
      const bool placedAnyway = i == run_.cut && !cutDraw;
      if ((i >= run_.cut && racer.points == previousPoints && !placedAnyway) || leftOutOfTop) {
        if (!asked) {
          asked = true;
          matchDraw_ = AskYes(Res(2353));
        }
        if (recorded.any && recorded.r == r - 1 && !recorded.inMatchFile)
          AddToMatchFile(recorded.racer, recorded.start, recorded.bib);
        AddToMatchFile(racer, "", bibNow);
        recorded = {true, racer, "", bibNow, r, true};
        continue;
      }

      const std::string bib = Place(racer, r, 0, 0);
      previousPoints = racer.points;
      const std::string start = common::RightAlignInt(r);
      r = std::max(r, recorded.r);
      recorded = {true, racer, start, bib, r, false};
    }
  }

  void AfterPass() {
    if (mode_.topList) {
      topFile_.reset(0);
      PrintTopRacersReport(run_.cut, topSizeAtStart_ + 1, pointsAtCut_, run_.dateTime);
    }
    if (matchFile_.get() == 0) return;
    matchFile_.reset(0);
    if (matchDraw_) DrawMatchingRuns();
    else if (AskYes(Res(2355))) PrintMatchingPointsReport(run_.dateTime);
    racefile::DeleteFileQuietly(MatchingPointsPath());
  }

  // Each run of the matching-points file (a placed head and the racers after it) is
  // drawn over the positions from the head's on.
  void DrawMatchingRuns() {
    std::vector<std::string> lines;
    {
      common::FileNumberGuard file(common::GetFreeFile());
      common::OpenFile(file.get(), MatchingPointsPath(), common::FileMode::Input);
      std::string line;
      while (common::ReadLine(file.get(), line)) lines.push_back(line);
    }
    int32_t head = 0;
    std::vector<int32_t> members;
    const auto drawRun = [&] {
      if (head == 0 || members.empty()) return;
      const auto size = static_cast<int32_t>(members.size());
      RandomPermutation(size);
      const std::vector<int32_t> number = DrawNumber;
      const std::vector<int32_t> order = DrawOrder;
      for (int32_t c = 1; c <= size; ++c) {
        const int32_t drawn = order[At(c)];
        Place(ReadSeedRacer(members[At(c - 1)]), head - 1 + number[At(drawn)], 4, drawn);
      }
    };
    for (size_t k = 0; k < lines.size() && k < matchRecNos_.size(); ++k) {
      std::string start = lines[k].size() >= 33 ? lines[k].substr(29, 4) : std::string();
      const double position = common::LeadingNumber(start);
      if (position > 0) {
        drawRun();
        head = static_cast<int32_t>(std::min<double>(position, RacerCount + 1.0));
        members.assign(1, matchRecNos_[k]);
      } else if (head > 0) {
        members.push_back(matchRecNos_[k]);
      }
    }
    drawRun();
  }

  DrawRun& run_;
  std::vector<SeedRacer> seeds_;
  CutGroup group_;
  TopSeedMode mode_;
  common::FileNumberGuard topFile_;
  common::FileNumberGuard matchFile_;
  std::vector<int32_t> matchRecNos_;  // the racer of each line of the matching-points file
  int32_t topSizeAtStart_ = 0;
  std::string pointsAtCut_;
  bool matchDraw_ = false;
};

}  // namespace

PlacingEnd PlaceRacers(DrawRun& run) { return Placer(run).Run(); }

}  // namespace startorder
