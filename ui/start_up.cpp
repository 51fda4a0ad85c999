#include "start_up.h"

#include "co_brand.h"
#include "forms.h"
#include "frm_main.h"
#include "platform.h"
#include "shutdown.h"
#include "single_instance.h"
#include "update_reminder.h"

#include <QCoreApplication>

namespace karunel {

void CoBrand_Randomize()
{
    intCoBrandRandomNumber = coBrandNumber(platform().randomFraction());
    if (frmMain *main = forms::mainWindow())
        main->bringToFront(promotionFor(intCoBrandRandomNumber));
}

void StartUp(SingleInstance &instance, const QString &readingToOpen)
{
    if (!instance.tryToRun()) {
        platform().showMessage(
            QCoreApplication::translate("karunel::StartUp", "Application is already running"),
            MessageIcon::Information);
        QuitAll();
        return;
    }
    instance.releaseWhenProcessEnds();
    platform().seedRandom();
    RunUpdateReminder();
    forms::loadMain().show();
    CoBrand_Randomize();
    if (!readingToOpen.isEmpty())
        forms::loadMain().openReading(readingToOpen);
}

} // namespace karunel
