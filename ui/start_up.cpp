#include "start_up.h"

#include "clickable_label.h"
#include "co_brand.h"
#include "forms.h"
#include "frm_main.h"
#include "platform.h"
#include "quit_all.h"
#include "single_instance.h"
#include "update_reminder.h"

namespace karunel {

void CoBrand_Randomize()
{
    intCoBrandRandomNumber = coBrandNumber(platform().randomFraction());
    frmMain *main = forms::mainWindow();
    if (!main)
        return;
    switch (promotionFor(intCoBrandRandomNumber)) {
    case PromotionInFront::FullBrand:
        main->lblFullBrand->raise();
        break;
    case PromotionInFront::CoBrand:
        main->lblCobrand->raise();
        break;
    case PromotionInFront::Unchanged:
        break;
    }
}

void StartUp(SingleInstance &instance, const QString &readingToOpen)
{
    if (!instance.tryToRun()) {
        platform().showMessage(QStringLiteral("Application is already running"), MessageIcon::Information);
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
