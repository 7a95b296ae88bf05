#pragma once
// Character widths in twips, the unit the entry form's layout is measured in.

namespace reports {

// Characters to twips on the entry form (136 each).
int CharsToTwips(int characters);

}  // namespace reports
