#pragma once
// Platform code only: Qt's event loops need an application object.

namespace platform {

// A headless run (tests, the self-test, a start before the windows) has no application
// object; waiting on a process or a network reply needs one, so it is made once here.
void EnsureCoreApplication();

}  // namespace platform
