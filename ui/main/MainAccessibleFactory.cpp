#include "MainAccessibleFactory.h"

#include "ClockFace.h"
#include "ClockFaceAccessible.h"
#include "CoverCanvas.h"

#include <QAccessibleWidget>

#include <mutex>

namespace {

QAccessibleInterface* mainControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClockFace"))
        return new ClockFaceAccessible(static_cast<ClockFace*>(object));
    // The canvas has no meta-object of its own, so it is known by its type.
    if (auto* cover = dynamic_cast<CoverCanvas*>(object))
        return new QAccessibleWidget(cover, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallMainAccessibleFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(mainControlInterface); });
}
