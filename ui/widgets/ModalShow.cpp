/*
 * A function-static hook, when set, replaces QDialog::exec. ScopedHook saves the previous hook and
 * restores it on destruction, so nested scopes unwind in order.
 */
#include "ModalShow.h"

namespace ModalShow {

namespace {
Hook& currentHook()
{
    static Hook hook;
    return hook;
}
} // namespace

int Exec(QDialog& dialog)
{
    if (currentHook())
        return currentHook()(dialog);
    return dialog.exec();
}

void SetHook(Hook hook)
{
    currentHook() = std::move(hook);
}

ScopedHook::ScopedHook(Hook hook)
    : previous_(currentHook())
{
    SetHook(std::move(hook));
}

ScopedHook::~ScopedHook()
{
    SetHook(std::move(previous_));
}

} // namespace ModalShow
