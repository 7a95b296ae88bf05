#pragma once
// The small draw-board labels (report file SDW), for label sheets of three columns and ten
// rows: every live racer on a label of five lines of 28 characters (card, gender, bib and
// seed points; the name centred; nation, group centred and club), three labels to a row
// of 88 characters, a single-blank line between rows and a form-feed line after every
// tenth row and at the end. Series races list by seed points descending, league races by
// bib, all others by seed points ascending. Nothing is asked; the viewer then shows it.
#include <array>
#include <functional>
#include <string>

namespace reports {

// The viewer stands where the calling menu stood: hideMenu takes the menu away before the
// viewer shows, menuBack gives it its place again after (none: the menus stay as they are).
void RACERSDW(const std::function<void()>& hideMenu = nullptr,
              const std::function<void()>& menuBack = nullptr);

// The racer in cFLD as a label.
std::array<std::string, 5> SmallDrawLabel();

}  // namespace reports
