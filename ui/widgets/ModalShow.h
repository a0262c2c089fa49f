// Every modal window of the program is shown through Exec(), so tests can
// replace the show with one that records the window and closes it at once:
// no test can hang on a dialog.
#pragma once

#include <QDialog>

#include <functional>

namespace ModalShow {

// Receives the fully prepared dialog instead of the user; returns the result
// the dialog would have returned (QDialog::Accepted or Rejected).
using Hook = std::function<int(QDialog&)>;

// Shows `dialog` modally and returns its result (or the hook's).
int Exec(QDialog& dialog);

// Installs a hook; an empty one restores the real modal show.
void SetHook(Hook hook);

// Installs a hook for the lifetime of this object.
class ScopedHook {
public:
    explicit ScopedHook(Hook hook);
    ~ScopedHook();
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook previous_;
};

} // namespace ModalShow
