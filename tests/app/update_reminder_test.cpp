// The update reminder: when it asks, what it stores, what it opens.
#include "../support/desktop_test.h"

#include "settings_store.h"
#include "update_reminder.h"
#include "web_links.h"

#include <QTest>

using namespace karunel;

namespace {

// The reminder date as it is stored, this many days from the day the tests run on.
QString storedDaysFromToday(int days)
{
    // The base is the date held by a default-built RecordingDesktop, formatted as yyyy-MM-dd: -14
    // gives that date less fourteen days.
    return RecordingDesktop{}.date.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class UpdateReminderTest : public SettingsTest {
    Q_OBJECT

private slots:
    // Per the rows, it asks only when the stored date is 15 or more days away from today in either
    // direction; text that is no yyyy-MM-dd date neither asks nor is overwritten.
    void reminder_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: nothing stored yet
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("storesToday");

        QTest::newRow("first run") << QString() << true << false << true;
        QTest::newRow("today") << storedDaysFromToday(0) << true << false << false;
        QTest::newRow("14 days ago") << storedDaysFromToday(-14) << true << false << false;
        QTest::newRow("14 days ahead") << storedDaysFromToday(14) << true << false << false;
        QTest::newRow("15 days ago, Yes") << storedDaysFromToday(-15) << true << true << true;
        QTest::newRow("15 days ago, No") << storedDaysFromToday(-15) << false << true << true;
        QTest::newRow("15 days ahead, Yes") << storedDaysFromToday(15) << true << true << true;
        QTest::newRow("15 days ahead, No") << storedDaysFromToday(15) << false << true << true;
        QTest::newRow("a year ago, Yes") << storedDaysFromToday(-365) << true << true << true;
        QTest::newRow("not a date") << "not a date" << true << false << false;
        QTest::newRow("a date in another format") << "12/12/2026" << true << false << false;
    }

    void reminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, yes);
        QFETCH(bool, asks);
        QFETCH(bool, storesToday);

        const QString key = QStringLiteral("Duration");
        // A null text means no setting is written, as on a first run.
        if (!stored.isNull())
            QVERIFY(writeStoredSetting(key, stored));
        // The queued answer is given to the one message the reminder may show.
        m_desktop.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};

        runUpdateReminder(m_desktop);

        if (asks) {
            QCOMPARE(m_desktop.messages.size(), 1);
            QCOMPARE(m_desktop.messages[0].text,
                QStringLiteral(
                    "There maybe an update to this software available\rDo you want to check for an update?"));
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
            QCOMPARE(m_desktop.messages[0].buttons, MessageButtons::YesNo);
        } else {
            QVERIFY(m_desktop.messages.isEmpty());
        }
        // Whenever the reminder asks, and on a first run, today's date replaces the stored value;
        // otherwise the stored text stays as it was.
        QCOMPARE(readStoredSetting(key), storesToday ? storedDaysFromToday(0) : stored);
        const QList<QUrl> download{QUrl(webAddress(WebPage::Download))};
        // The download page opens only when the reminder asked and got Yes.
        QCOMPARE(m_desktop.openedUrls, asks && yes ? download : QList<QUrl>{});

        // The next start on the same day says nothing more.
        m_desktop.messages.clear();
        runUpdateReminder(m_desktop);
        QVERIFY(m_desktop.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UpdateReminderTest)
#include "update_reminder_test.moc"
