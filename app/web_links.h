#pragma once

#include <QString>
#include <QUrl>

namespace karunel {

// The program's fixed web pages. The host names are build settings; the paths are fixed.
struct WebEndpoints {
    static QString homePage(); // the publisher's main site, its bare root
    static QString cataloguePage(); // the publisher's other programs
    static QString referFriendPage(); // the refer-a-friend script
    static QString fullBrandPage();
    static QString coBrandPage();
    static QString programSite(); // the program's own site, root with its slash
    static QString downloadPage();
    static QString onlineHelp();

    static QString mainSiteHost();
};

// Hands an address to the desktop's browser and returns at once; nothing is reported.
void OpenUrl(const QUrl &url);

void OpenHomePage();
void OpenDownloadPage();
void OpenOnlineHelp();
void OpenFullBrandPage();
void OpenCoBrandPage();
void OpenCataloguePage();

} // namespace karunel
