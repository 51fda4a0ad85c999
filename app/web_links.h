#pragma once

#include <QString>
#include <QUrl>

#include <cstddef>

namespace karunel {

// The program's fixed web pages. The host names are build settings; the paths are fixed.
enum class WebPage {
    Home, // the publisher's main site, its bare root
    Catalogue, // the publisher's other programs
    ReferFriend, // the refer-a-friend script
    FullBrand, // the offer to brand this program fully for a web site
    CoBrand, // the offer to co-brand it
    ProgramSite, // the program's own site, its root with the slash
    Download, // where a newer version is found
    OnlineHelp, // the last page
};

inline constexpr std::size_t kWebPageCount = static_cast<std::size_t>(WebPage::OnlineHelp) + 1;

// The page's address: "https://", its site's host name, its path.
QString webAddress(WebPage page);
// The host name of the publisher's main site, as the program's texts name it.
QString mainSiteHost();

class Desktop;

// The link operations: each hands one page to the desktop's browser and returns at once.
// Where the desktop cannot open it, a box says so and shows the address, which can be copied
// from it.
void openHomePage(Desktop &desktop);
void openDownloadPage(Desktop &desktop);
void openOnlineHelp(Desktop &desktop);
void openFullBrandPage(Desktop &desktop);
void openCoBrandPage(Desktop &desktop);
void openCataloguePage(Desktop &desktop);

} // namespace karunel
