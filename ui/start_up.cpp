#include "start_up.h"

#include "co_brand.h"
#include "desktop.h"
#include "forms.h"
#include "main_window.h"
#include "pictures.h"
#include "reading_handoff.h"
#include "shutdown.h"
#include "single_instance.h"
#include "update_reminder.h"

#include <QApplication>

namespace karunel {

void randomizePromotion()
{
    const PromotionInFront front = promotionFor(coBrandNumber(desktop().randomFraction()));
    if (MainWindow *main = forms::mainWindow())
        main->bringToFront(front);
}

void startUp(SingleInstance &instance, const QString &readingToOpen, ReadingHandoff *handoff)
{
    const bool mayRun = instance.tryToRun();
    // Every window and message of the program carries its icon.
    QApplication::setWindowIcon(programIcon());
    if (!mayRun) {
        // A reading named at this start goes to the instance that runs, which opens it; this
        // start then ends without a word. A start without one only says the program runs.
        const bool handedOver = !readingToOpen.isEmpty()
            && ReadingHandoff::handOver(instance.socketPath(), readingToOpen) == Handover::Taken;
        if (!handedOver)
            desktop().showMessage(
                QCoreApplication::translate("karunel::StartUp", "Application is already running"),
                MessageIcon::Information);
        quitAll();
        return;
    }
    instance.releaseWhenProcessEnds();
    // Later starts find this instance from now on; the readings they hand over wait for the
    // main window.
    if (handoff && instance.holdsLock()) {
        QObject::connect(handoff, &ReadingHandoff::readingsHandedOver, handoff,
            [](const QStringList &paths, const QString &) {
                for (const QString &path : paths)
                    forms::openReading(path);
            });
        handoff->listen();
    }
    desktop().seedRandom();
    runUpdateReminder();
    forms::loadMain().show();
    randomizePromotion();
    if (!readingToOpen.isEmpty())
        forms::openReading(readingToOpen);
    if (handoff)
        handoff->startDelivering();
}

} // namespace karunel
