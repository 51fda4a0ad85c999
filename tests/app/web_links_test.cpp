// The program's web pages: each link operation opens its page, at its address.
#include "../support/desktop_test.h"

#include "web_links.h"

#include <QTest>

using namespace karunel;

using Operation = void (*)(Desktop &);
// The function-pointer type is registered so that it can be a data column.
Q_DECLARE_METATYPE(Operation)

class WebLinksTest : public DesktopTest {
    Q_OBJECT

private slots:
    // Each row pairs a link operation with the address that webAddress gives for its page.
    void linkOperations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("address");
        QTest::newRow("home page") << &openHomePage << webAddress(WebPage::Home);
        QTest::newRow("download page") << &openDownloadPage << webAddress(WebPage::Download);
        QTest::newRow("online help") << &openOnlineHelp << webAddress(WebPage::OnlineHelp);
        QTest::newRow("fully branded") << &openFullBrandPage << webAddress(WebPage::FullBrand);
        QTest::newRow("co-brand") << &openCoBrandPage << webAddress(WebPage::CoBrand);
        QTest::newRow("catalogue") << &openCataloguePage << webAddress(WebPage::Catalogue);
    }

    void linkOperations()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, address);
        // Exactly one URL must open, and its encoded form must equal the address character for
        // character, with no message shown.
        operation(m_desktop);
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()), address);
        QVERIFY(m_desktop.messages.isEmpty());
    }

    // With no browser, each link says so once and shows its address, ready to be copied.
    void unopenedPageShowsItsAddress_data() { linkOperations_data(); }

    void unopenedPageShowsItsAddress()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, address);
        // The recording desktop is set to refuse URLs, so the attempt is recorded as refused and
        // nothing opens.
        m_desktop.refusesUrls = true;
        operation(m_desktop);
        QVERIFY(m_desktop.openedUrls.isEmpty());
        QCOMPARE(m_desktop.refusedUrls, QList<QUrl>{QUrl(address)});
        QCOMPARE(m_desktop.messages.size(), 1);
        const RecordingDesktop::Message &box = m_desktop.messages[0];
        QVERIFY(box.copyable);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QVERIFY2(box.text.startsWith(QStringLiteral("Karunel could not open your web browser.")),
            qPrintable(box.text));
        // The address stands on a line of its own, whole, so that a triple click takes it.
        QCOMPARE(box.text.split(QLatin1Char('\n')).constLast(), address);
    }

    // The paths are the program's own; only the host names are build settings.
    void endpointsHaveTheirPaths_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        // The home page has an empty path, so its address is the scheme and host alone, while the
        // program site ends in "/".
        QTest::newRow("home page") << webAddress(WebPage::Home) << KARUNEL_TEST_MAIN_SITE << "";
        QTest::newRow("catalogue") << webAddress(WebPage::Catalogue) << KARUNEL_TEST_MAIN_SITE << "/velantis";
        QTest::newRow("refer a friend")
            << webAddress(WebPage::ReferFriend) << KARUNEL_TEST_MAIN_SITE << "/vxsw-refer-a-friend.php";
        QTest::newRow("fully branded")
            << webAddress(WebPage::FullBrand) << KARUNEL_TEST_HELP_SITE << "/fully-branded.html";
        QTest::newRow("co-brand") << webAddress(WebPage::CoBrand) << KARUNEL_TEST_HELP_SITE << "/co-brand.html";
        QTest::newRow("program site") << webAddress(WebPage::ProgramSite) << KARUNEL_TEST_PROGRAM_SITE << "/";
        QTest::newRow("download page")
            << webAddress(WebPage::Download) << KARUNEL_TEST_PROGRAM_SITE << "/download-karunel.html";
        QTest::newRow("online help") << webAddress(WebPage::OnlineHelp) << KARUNEL_TEST_PROGRAM_SITE
                                     << "/karunel-help.html";
    }

    void endpointsHaveTheirPaths()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(QString, path);
        QCOMPARE(address, QStringLiteral("https://") + host + path);
    }
};

QTEST_GUILESS_MAIN(WebLinksTest)
#include "web_links_test.moc"
