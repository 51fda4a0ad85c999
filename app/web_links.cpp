#include "web_links.h"

#include "desktop.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace karunel {
namespace {

// One row of the table; the page field is not read at run time, and only the static_assert below
// uses it to check each row's position.
struct PageAddress {
    // cppcheck-suppress unusedStructMember ; the build checks the table's order with it
    WebPage page;
    const char *host;
    const char *path;
};

// Every page, in the order of WebPage.
constexpr std::array<PageAddress, kWebPageCount> kPages{{
    {WebPage::Home, KARUNEL_MAIN_SITE, ""},
    {WebPage::Catalogue, KARUNEL_MAIN_SITE, "/velantis"},
    {WebPage::ReferFriend, KARUNEL_MAIN_SITE, "/vxsw-refer-a-friend.php"},
    {WebPage::FullBrand, KARUNEL_HELP_SITE, "/fully-branded.html"},
    {WebPage::CoBrand, KARUNEL_HELP_SITE, "/co-brand.html"},
    {WebPage::ProgramSite, KARUNEL_PROGRAM_SITE, "/"},
    {WebPage::Download, KARUNEL_PROGRAM_SITE, "/download-karunel.html"},
    {WebPage::OnlineHelp, KARUNEL_PROGRAM_SITE, "/karunel-help.html"},
}};
// &a - kPages.data() is the row's index, and it must equal the enum value the row names. A swapped
// or missing row fails the build: with a row missing, the last slot is left value-initialized with
// page Home (0) at index 7, and the check fails.
static_assert(std::all_of(kPages.begin(), kPages.end(),
                  [](const PageAddress &a) { return &a - kPages.data() == static_cast<int>(a.page); }),
    "every page has its address, in the order of WebPage");

// The box for an address the desktop could not open, in the person's language.
QString unopenedPageText(const QUrl &url)
{
    return QCoreApplication::translate("karunel::WebLinks",
        "Karunel could not open your web browser. This is the page's address, which you can copy "
        "into a browser yourself:\n\n%1")
        .arg(url.toString());
}

void openUrl(Desktop &desktop, const QUrl &url)
{
    // The message appears only when the desktop reports failure; on success nothing more happens
    // here.
    if (!desktop.openUrl(url))
        desktop.showCopyableMessage(unopenedPageText(url), MessageIcon::Information);
}

void openPage(Desktop &desktop, WebPage page) { openUrl(desktop, QUrl(webAddress(page))); }

} // namespace

QString webAddress(WebPage page)
{
    // Indexes by the enum's value, which the static_assert ties to the row order.
    const PageAddress &address = kPages[static_cast<std::size_t>(page)];
    return QStringLiteral("https://") + QLatin1String(address.host) + QLatin1String(address.path);
}

QString mainSiteHost() { return QLatin1String(KARUNEL_MAIN_SITE); }

void openHomePage(Desktop &desktop) { openPage(desktop, WebPage::Home); }
void openDownloadPage(Desktop &desktop) { openPage(desktop, WebPage::Download); }
void openOnlineHelp(Desktop &desktop) { openPage(desktop, WebPage::OnlineHelp); }
void openFullBrandPage(Desktop &desktop) { openPage(desktop, WebPage::FullBrand); }
void openCoBrandPage(Desktop &desktop) { openPage(desktop, WebPage::CoBrand); }
void openCataloguePage(Desktop &desktop) { openPage(desktop, WebPage::Catalogue); }

} // namespace karunel
