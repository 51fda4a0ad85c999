#include "web_links.h"

#include "desktop.h"

#include <array>

namespace karunel {
namespace {

struct PageAddress {
    const char *host;
    const char *path;
};

// In the order of WebPage.
constexpr std::array<PageAddress, 8> kPages{{
    {KARUNEL_MAIN_SITE, ""},
    {KARUNEL_MAIN_SITE, "/velantis"},
    {KARUNEL_MAIN_SITE, "/vxsw-refer-a-friend.php"},
    {KARUNEL_HELP_SITE, "/fully-branded.html"},
    {KARUNEL_HELP_SITE, "/co-brand.html"},
    {KARUNEL_PROGRAM_SITE, "/"},
    {KARUNEL_PROGRAM_SITE, "/download-karunel.html"},
    {KARUNEL_PROGRAM_SITE, "/karunel-help.html"},
}};

void openPage(WebPage page) { openUrl(QUrl(webAddress(page))); }

} // namespace

QString webAddress(WebPage page)
{
    const PageAddress &address = kPages[static_cast<std::size_t>(page)];
    return QStringLiteral("https://") + QLatin1String(address.host) + QLatin1String(address.path);
}

QString mainSiteHost() { return QLatin1String(KARUNEL_MAIN_SITE); }

void openUrl(const QUrl &url) { desktop().openUrl(url); }

void openHomePage() { openPage(WebPage::Home); }
void openDownloadPage() { openPage(WebPage::Download); }
void openOnlineHelp() { openPage(WebPage::OnlineHelp); }
void openFullBrandPage() { openPage(WebPage::FullBrand); }
void openCoBrandPage() { openPage(WebPage::CoBrand); }
void openCataloguePage() { openPage(WebPage::Catalogue); }

} // namespace karunel
