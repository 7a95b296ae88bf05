/*
 * Keeps one host pointer, not deleted here, so its installer keeps it alive.
 */
#include "common/DialogHost.h"

namespace common {
namespace {
DialogHost* g_host = nullptr;
}

DialogHost* GetDialogHost() { return g_host; }
void SetDialogHost(DialogHost* host) { g_host = host; }

}  // namespace common
