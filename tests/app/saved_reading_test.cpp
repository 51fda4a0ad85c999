// The saved-reading format: its bytes, its first line read with a bound, its suffix.
#include "../support/files.h"

#include "regular_file.h"
#include "saved_reading.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

using namespace karunel;

class SavedReadingTest : public QObject {
    Q_OBJECT

private slots:
    // The expected bytes are written out literally and end in CR LF; any change to
    // savedReadingBytes breaks the reading of files already saved.
    void savedReadingBytesAreFixed()
    {
        // This format is what earlier saved readings hold: it never changes.
        QCOMPARE(savedReadingBytes(QStringLiteral("Leo")), QByteArray("tjQ\r\n"));
        QCOMPARE(savedReadingBytes(QStringLiteral("Sagittarius")), QByteArray("xznwfyynlfX\r\n"));
    }

    void readingTheFirstLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sign"); // empty: refused

        // Only the first line counts: further lines are ignored, and a line with no line end is
        // still read.
        QTest::newRow("a saved reading") << "leo.bsr" << QByteArray("tjQ\r\n") << "Leo";
        QTest::newRow("several lines") << "more.bsr" << QByteArray("tjQ\r\nhjxnuN\r\nxyz") << "Leo";
        QTest::newRow("no line end") << "bare.bsr" << QByteArray("tjQ") << "Leo";
        QTest::newRow("empty") << "empty.bsr" << QByteArray() << QString();
        // A single byte changed in case is enough for the line to name no sign, so the match is
        // exact.
        QTest::newRow("a lower-case sign") << "lower.bsr" << QByteArray("tjq\r\n") << QString();
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x00\xff\x01\x80\r\n", 6) << QString();
        // A hundred thousand bytes with no line end is refused: reading stops at a bound instead
        // of taking the whole line.
        QTest::newRow("a line longer than any sign") << "long.bsr" << QByteArray(100000, 'Q') << QString();
    }

    // Each row is written to a fresh temporary folder and read back. Both the value and has_value
    // are compared, so an empty sign in the data means the read must be refused, not that it
    // returned an empty name.
    void readingTheFirstLine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        const std::optional<QString> read = readSavedReading(path);
        QCOMPARE(read.value_or(QString()), sign);
        QCOMPARE(read.has_value(), !sign.isEmpty());
    }

    void hugeFileIsRefusedWithoutReadingIt()
    {
        QTemporaryDir dir;
        QFile huge(dir.filePath(QStringLiteral("huge.bsr")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(1) << 30)); // sparse: a gibibyte of zeros, no line end
        huge.close();
        // The gibibyte file has no line end within any bound, so it is refused. Missing files and
        // folders are refused the same way, with no error raised.
        QVERIFY(!readSavedReading(huge.fileName()).has_value());
        QVERIFY(!readSavedReading(dir.filePath(QStringLiteral("vanished.bsr"))).has_value());
        QVERIFY(!readSavedReading(dir.path()).has_value());
    }

    void suffixIsExactlyBsr()
    {
        // The check is a plain, case-sensitive test of the last three characters: no dot is
        // needed, upper case fails, and a trailing blank fails.
        QVERIFY(hasReadingSuffix(QStringLiteral("/home/asha/reading.bsr")));
        QVERIFY(hasReadingSuffix(QStringLiteral("readingbsr")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.BSR")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.bsr ")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("bs")));
    }

    // A saved reading whose name is not UTF-8 opens as any other: the bytes of the name are kept.
    void aNameThatIsNotUtf8Opens()
    {
        QTemporaryDir dir;
        // The name is built from raw bytes: 0xE9 on its own is not valid UTF-8. The file is
        // created with POSIX calls, where O_EXCL makes the open fail rather than reuse a file that
        // already exists.
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.bsr";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const auto remove = qScopeGuard([&] { ::unlink(name.constData()); }); // Qt cannot name it
        const bool written = ::write(fd, "tjQ\r\n", 5) == 5;
        ::close(fd);
        QVERIFY(written);
        // pathFromNative turns the raw bytes into a path that still opens that same file, so the
        // reading is found and decoded like any other.
        QCOMPARE(readSavedReading(pathFromNative(name)), std::optional(QStringLiteral("Leo")));
    }
};

QTEST_GUILESS_MAIN(SavedReadingTest)
#include "saved_reading_test.moc"
