#include "web_links.h"

#include "desktop.h"

namespace karunel {
namespace {

QString site(const char *host, const char *path)
{
    return QStringLiteral("https://") + QLatin1String(host) + QLatin1String(path);
}

} // namespace

QString WebEndpoints::homePage()
{
    return site(KARUNEL_MAIN_SITE, "");
}
QString WebEndpoints::cataloguePage()
{
    return site(KARUNEL_MAIN_SITE, "/velantis");
}
QString WebEndpoints::referFriendPage()
{
    return site(KARUNEL_MAIN_SITE, "/vxsw-refer-a-friend.php");
}
QString WebEndpoints::fullBrandPage()
{
    return site(KARUNEL_HELP_SITE, "/fully-branded.html");
}
QString WebEndpoints::coBrandPage()
{
    return site(KARUNEL_HELP_SITE, "/co-brand.html");
}
QString WebEndpoints::programSite()
{
    return site(KARUNEL_PROGRAM_SITE, "/");
}
QString WebEndpoints::downloadPage()
{
    return site(KARUNEL_PROGRAM_SITE, "/download-karunel.html");
}
QString WebEndpoints::onlineHelp()
{
    return site(KARUNEL_PROGRAM_SITE, "/karunel-help.html");
}
QString WebEndpoints::mainSiteHost()
{
    return QLatin1String(KARUNEL_MAIN_SITE);
}

void OpenUrl(const QUrl &url)
{
    desktop().openUrl(url);
}

void OpenHomePage()
{
    OpenUrl(QUrl(WebEndpoints::homePage()));
}
void OpenDownloadPage()
{
    OpenUrl(QUrl(WebEndpoints::downloadPage()));
}
void OpenOnlineHelp()
{
    OpenUrl(QUrl(WebEndpoints::onlineHelp()));
}
void OpenFullBrandPage()
{
    OpenUrl(QUrl(WebEndpoints::fullBrandPage()));
}
void OpenCoBrandPage()
{
    OpenUrl(QUrl(WebEndpoints::coBrandPage()));
}
void OpenCataloguePage()
{
    OpenUrl(QUrl(WebEndpoints::cataloguePage()));
}

} // namespace karunel
