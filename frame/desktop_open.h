#pragma once
// Opens a file or folder in the desktop's own program (browser, file manager), and says
// whether that worked.

class QUrl;

namespace kt {

// False when no program could open it: no opener installed (xdg-open on Linux, from
// xdg-utils, looked for on PATH), or the opener found nothing to open it with.
bool openInDesktop(const QUrl& url);

}  // namespace kt
