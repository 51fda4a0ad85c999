// Refer-a-friend: the checks of a submission, in their order, and the address it opens.
#include "../support/desktop_test.h"

#include "referral.h"
#include "web_links.h"

#include <QTest>

using namespace karunel;

class ReferralTest : public DesktopTest {
    Q_OBJECT

private slots:
    // Each row gives the five fields in form order, then the refusal text or the expected query: a
    // non-empty message means the press is refused with that text and nothing opens, and an empty
    // one means the query must match. The rows follow the order of the checks, so the first row,
    // with every placeholder left in, meets the address check before any name check.
    void referral_data()
    {
        QTest::addColumn<QStringList>("form"); // name, e-mail, message, friend's name, friend's e-mail
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("query"); // what follows "?" in the address opened

        const QString untouchedMessage = QStringLiteral("Your Message\r\n");
        // Every accepted query ends with the program site's address as a sixth parameter,
        // percent-encoded, so the rows below spell out only the five typed fields.
        const QString site = QStringLiteral("&taf6=")
            + QString::fromLatin1(QUrl::toPercentEncoding(webAddress(WebPage::ProgramSite)));
        QTest::newRow("untouched form: the address tests come first")
            << QStringList{"Your Name", "Your Email Address", untouchedMessage, "Friend's Name",
                   "Friend's Email Address"}
            << "Please Enter Proper Email Address" << QString();
        // Whether the two addresses are the same is decided before either is checked for an @, so
        // "asha" twice gives the distinct-address message, not the proper-address one.
        QTest::newRow("the same two addresses, even without @") << QStringList{"Asha", "asha", "Hi", "Ravi",
            "asha"} << "Please Enter Distinct Email Addresses" << QString();
        QTest::newRow("the same once trimmed") << QStringList{"Asha", " a@b.c", "Hi", "Ravi", "a@b.c  "}
                                               << "Please Enter Distinct Email Addresses" << QString();
        QTest::newRow("friend's address without @")
            << QStringList{"Asha", "a@b.c", "Hi", "Ravi", "ravi.example"} << "Please Enter Proper Email Address"
            << QString();
        // An address needs a full stop as well as an @: "a@bc" has the @ but is refused.
        QTest::newRow("own address without a full stop") << QStringList{"Asha", "a@bc", "Hi", "Ravi", "r@v.x"}
                                                         << "Please Enter Proper Email Address" << QString();
        QTest::newRow("name still the placeholder") << QStringList{"Your Name", "a@b.c", "Hi", "Ravi", "r@v.x"}
                                                    << "Please Enter Your Name" << QString();
        QTest::newRow("name of blanks")
            << QStringList{"   ", "a@b.c", "Hi", "Ravi", "r@v.x"} << "Please Enter Your Name" << QString();
        // Only the exact placeholder text is refused: here "Your Message" without its trailing CR
        // LF, whereas the untouched message with CR LF is sent, as a later row shows.
        QTest::newRow("message emptied and refilled with its placeholder") << QStringList{"Asha", "a@b.c",
            "Your Message", "Ravi", "r@v.x"} << "Please Enter Your Message" << QString();
        QTest::newRow("friend's name missing") << QStringList{"Asha", "a@b.c", "Hi", "", "r@v.x"}
                                               << "Please Enter Your Friend's Name" << QString();
        // Only the presence of an @ and a full stop is checked, not their order or what surrounds
        // them, so "@." and ".@" pass.
        QTest::newRow("@. and .@ are addresses enough") << QStringList{"Asha", "@.", "Hi", "Ravi",
            ".@"} << QString() << "taf1=Asha&taf2=%40.&taf3=Hi&taf4=Ravi&taf5=.%40" + site;
        QTest::newRow("a name differing from its placeholder only in case is sent")
            << QStringList{"your name", "a@b.c", "Hi", "FRIEND'S NAME", "r@v.x"} << QString()
            << "taf1=your%20name&taf2=a%40b.c&taf3=Hi&taf4=FRIEND%27S%20NAME&taf5=r%40v.x" + site;
        QTest::newRow("blanks trimmed around, kept inside; tabs and line breaks kept")
            << QStringList{"  Asha  Rao  ", " a@b.c ", untouchedMessage, "\tRavi", "r@v.x"} << QString()
            << "taf1=Asha%20%20Rao&taf2=a%40b.c&taf3=Your%20Message%0D%0A&taf4=%09Ravi&taf5=r%40v.x" + site;
        // Every character that has a meaning in a query (&, =, +, #, %, ?, /) is percent-encoded,
        // so a typed "&taf6=x" stays inside taf1 and cannot add a parameter.
        QTest::newRow("no typed character can add or change a parameter")
            << QStringList{"A&taf6=x", "a@b.c", "1+1=2 #100%", "R?i/", "r@v.x"} << QString()
            << "taf1=A%26taf6%3Dx&taf2=a%40b.c&taf3=1%2B1%3D2%20%23100%25&taf4=R%3Fi%2F&taf5=r%40v.x" + site;
        QTest::newRow("letters beyond ASCII go as UTF-8")
            << QStringList{"Åsa", "a@b.c", "नमस्ते", "Ravi", "r@v.x"} << QString()
            << "taf1=%C3%85sa&taf2=a%40b.c&taf3=%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D%E0%A4%A4%E0%A5%87"
               "&taf4=Ravi&taf5=r%40v.x"
                + site;
    }

    // submitReferralForm drives the recording desktop. A refused row must leave exactly one Stop
    // box with that text and no opened address. An accepted row must leave no box and exactly one
    // opened URL whose encoded form is the refer-a-friend page, "?" and the expected query.
    void referral()
    {
        QFETCH(QStringList, form);
        QFETCH(QString, message);
        QFETCH(QString, query);
        submitReferralForm(m_desktop, {form[0], form[1], form[2], form[3], form[4]});

        if (!message.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{message});
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
            QVERIFY(m_desktop.openedUrls.isEmpty());
            return;
        }
        const QString address = webAddress(WebPage::ReferFriend) + QLatin1Char('?') + query;
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()), address);
    }

    // The trailing "&" in each expected fragment pins the whole taf3 value, so "taf3=Hi&" cannot
    // match the second press's "Hello".
    void eachPressOpensItsOwnAddress()
    {
        submitReferralForm(m_desktop, {"Asha", "a@b.c", "Hi", "Ravi", "r@v.x"});
        submitReferralForm(m_desktop, {"Asha", "a@b.c", "Hello", "Ravi", "r@v.x"});
        QCOMPARE(m_desktop.openedUrls.size(), 2);
        QVERIFY(m_desktop.openedUrls[0].query().contains(QStringLiteral("taf3=Hi&")));
        QVERIFY(m_desktop.openedUrls[1].query().contains(QStringLiteral("taf3=Hello&")));
    }

    // With no browser the friend is not told, and the box says so, with the whole address to
    // copy; a later press, once a browser is there, sends the form as usual.
    void unsentReferralSaysSoAndShowsTheAddress()
    {
        // With refusesUrls set, the desktop records the address in refusedUrls instead of
        // openedUrls.
        m_desktop.refusesUrls = true;
        submitReferralForm(m_desktop, {"Asha", "a@b.c", "Hi & bye", "Ravi", "r@v.x"});
        QVERIFY(m_desktop.openedUrls.isEmpty());
        QCOMPARE(m_desktop.refusedUrls.size(), 1);
        const QString address = QString::fromLatin1(m_desktop.refusedUrls[0].toEncoded());
        QVERIFY(address.contains(QStringLiteral("taf3=Hi%20%26%20bye&")));
        QCOMPARE(m_desktop.messages.size(), 1);
        const RecordingDesktop::Message &box = m_desktop.messages[0];
        QVERIFY(box.copyable);
        QCOMPARE(box.icon, MessageIcon::Stop);
        QVERIFY2(box.text.contains(QStringLiteral("your friend has not been told")), qPrintable(box.text));
        // The box ends with the full encoded address on its last line, so a user can copy exactly
        // what would have been opened.
        QCOMPARE(box.text.split(QLatin1Char('\n')).constLast(), address);

        m_desktop.refusesUrls = false;
        submitReferralForm(m_desktop, {"Asha", "a@b.c", "Hi & bye", "Ravi", "r@v.x"});
        // Once the browser is back, the same form opens the same address that was refused before.
        QCOMPARE(m_desktop.openedUrls, m_desktop.refusedUrls);
        // The message count stays at one: the successful press adds no box of its own.
        QCOMPARE(m_desktop.messages.size(), 1);
    }

    void trimmingRemovesSpacesOnly()
    {
        // trimSpaces strips only the blank character: tabs, CR and LF at either end survive, and a
        // string of blanks alone becomes empty.
        QCOMPARE(trimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trimSpaces(QStringLiteral("\t a \r\n")), QStringLiteral("\t a \r\n"));
        QCOMPARE(trimSpaces(QStringLiteral("    ")), QString());
    }
};

QTEST_GUILESS_MAIN(ReferralTest)
#include "referral_test.moc"
