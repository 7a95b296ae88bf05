#include "reports/SortOptions.h"

namespace reports {

bool SrtByNation = false;
bool SrtByClub = false;
bool SrtByCategory = false;
bool SrtByGroup = false;
bool SrtByBirthYear = false;

void ResetSortState() {
  SrtByNation = SrtByClub = SrtByCategory = SrtByGroup = SrtByBirthYear = false;
}

}  // namespace reports
