#include "mouseservices.h"

#include "x11mouseservices.h"

#include <QMutex>

namespace {

QMutex servicesMutex;
std::shared_ptr<MouseServices> replacement;

} // namespace

std::shared_ptr<MouseServices> MouseServices::current()
{
    QMutexLocker lock(&servicesMutex);
    if (replacement)
        return replacement;
    // One connection to the display for the whole process, opened on first use.
    static const std::shared_ptr<MouseServices> platform = std::make_shared<X11MouseServices>();
    return platform;
}

void MouseServices::setCurrent(std::shared_ptr<MouseServices> services)
{
    QMutexLocker lock(&servicesMutex);
    replacement = std::move(services);
}
