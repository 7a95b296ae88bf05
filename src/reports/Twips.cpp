/*
 * Multiplies by a fixed character width: 10 characters give 1360 twips.
 */
#include "reports/Twips.h"

namespace reports {

int CharsToTwips(int characters) { return characters * 136; }

}  // namespace reports
