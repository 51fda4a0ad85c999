// Every translation the project holds is complete and keeps the texts' placeholders, mnemonics
// and line breaks; the program in Hindi shows a reading in Hindi, and data (the saved reading,
// the month of the reading) is never translated.
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "about_window.h"
#include "clickable_label.h"
#include "look.h"
#include "pictures.h"
#include "qt_desktop.h"
#include "translations.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace karunel;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

// The text of a <source> or <translation>, with the bytes that XML cannot hold (a CR) put back.
// A translation with plural forms gives its first form.
QString textOf(QXmlStreamReader &xml)
{
    QString text;
    const QStringView element = xml.name();
    enum { Plain, InForm, PastForm } forms = Plain;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            if (forms == Plain)
                text.clear(); // the white space before the forms
            forms = forms == Plain ? InForm : PastForm;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform")) {
            forms = PastForm;
        } else if (xml.isCharacters() && forms != PastForm)
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

QList<Message> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = textOf(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = textOf(xml);
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QStringList placeholdersIn(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// A mnemonic is a single "&" before a character; "&&" shows one "&".
int mnemonicsIn(const QString &text)
{
    return int(text.count(QRegularExpression(QStringLiteral("(?<!&)&(?!&)"))));
}

bool hasDevanagari(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097f; });
}

QString hindi(const char *context, const char *source) { return QCoreApplication::translate(context, source); }

// A control as drawn on black, without a background of its own.
QImage drawnOnBlack(QWidget &control)
{
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    control.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The rows of a drawn link from top to bottom: 'u' for a row of its underline (a run of the
// link's colour across a quarter of its width or more), 'i' for another row with ink, '.' for
// a blank row.
QString rowsOf(const QImage &link, QRgb colour)
{
    QString rows;
    for (int y = 0; y < link.height(); ++y) {
        int run = 0;
        int longest = 0;
        bool ink = false;
        for (int x = 0; x < link.width(); ++x) {
            const QRgb pixel = link.pixel(x, y);
            run = pixel == colour ? run + 1 : 0;
            longest = std::max(longest, run);
            ink = ink || qGray(pixel) > 0;
        }
        rows += longest >= link.width() / 4 ? QLatin1Char('u') : ink ? QLatin1Char('i') : QLatin1Char('.');
    }
    return rows;
}

// How many rows at the top of a drawn control hold nothing but its background.
int bareRowsAtTop(const QImage &drawn)
{
    const QRgb background = drawn.pixel(drawn.width() - 1, 0);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                return y;
    return drawn.height();
}

// Every text a window shows a person: its title, the texts, tips and lists of its visible
// controls, the column heads and rows of its lists (but the names in a list of files), and its
// actions (menu items); a menu item's shortcut, after its tab, names keys as their caps print
// them and is left out.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts << line->placeholderText();
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *list = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QModelIndex root = view->rootIndex();
            // A list of files names them in its first column, as they are called.
            const int first = qobject_cast<const QFileSystemModel *>(view->model()) ? 1 : 0;
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                for (int column = first; column < view->model()->columnCount(root); ++column)
                    texts << view->model()->index(row, column, root).data().toString();
        }
    }
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    texts.removeAll(QString());
    return texts;
}

// The Latin-script words among texts shown in Hindi that are not file names (those given),
// formats (A4, JIS B5, PDF, .bsr), units (mm, in, pt), the standard names of Unicode's
// control characters (LRM, ZWJ) or the program's own name.
QStringList latinWordsIn(const QStringList &texts, const QStringList &fileNames)
{
    static const QSet<QString> allowed{QStringLiteral("Karunel"), QStringLiteral("bsr"), QStringLiteral("PDF"),
        QStringLiteral("mm"), QStringLiteral("in"), QStringLiteral("pt"), QStringLiteral("pc"),
        QStringLiteral("cm"), QStringLiteral("CC"), QStringLiteral("DD"), QStringLiteral("x"),
        QStringLiteral("JIS"), QStringLiteral("ANSI"), QStringLiteral("PRC"), QStringLiteral("US"),
        QStringLiteral("DL"), QStringLiteral("LRM"), QStringLiteral("RLM"), QStringLiteral("ZWJ"),
        QStringLiteral("ZWNJ"), QStringLiteral("ZWSP"), QStringLiteral("LRE"), QStringLiteral("RLE"),
        QStringLiteral("LRO"), QStringLiteral("RLO"), QStringLiteral("LRI"), QStringLiteral("RLI"),
        QStringLiteral("FSI"), QStringLiteral("PDI")};
    QSet<QString> names;
    for (const QString &name : fileNames)
        for (const QString &part :
            name.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
            names << part;
    QStringList found;
    const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (QString text : texts) {
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))); // rich text's markup
        for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
            const QString latin = m.captured();
            const bool paperSeries = latin.size() == 1 && latin.front().isUpper(); // A4, B5, 16K
            if (!allowed.contains(latin) && !names.contains(latin) && !paperSeries)
                found << QStringLiteral("%1 (in \"%2\")").arg(latin, text.left(60));
        }
    }
    found.removeDuplicates();
    return found;
}

// Runs `open`, which shows a modal dialog or a popup menu, and may wait on it; once `ready`
// says it is filled in (or after ten seconds), reads its texts and closes it.
QStringList textsOfModal(const std::function<void()> &open, const std::function<bool(QWidget *)> &ready = {})
{
    QStringList texts;
    bool read = false;
    const QDeadlineTimer patience(10'000);
    const auto readWhenShown = [&] {
        QWidget *shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (read || !shown || (ready && !ready(shown) && !patience.hasExpired()))
            return;
        read = true;
        texts = visibleTexts(shown);
        if (auto *dialog = qobject_cast<QDialog *>(shown))
            dialog->reject();
        else
            shown->close();
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, readWhenShown);
    poll.start();
    open();
    // A menu shown with popup() rather than exec() is still open here.
    while (!read && !patience.hasExpired())
        QTest::qWait(10);
    return texts;
}

// The context menu a control shows on a right click, as it is filled in.
QStringList contextMenuOf(QWidget &control)
{
    return textsOfModal([&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&control, &click);
    });
}

} // namespace

class LanguageTest : public ProgramTest {
    Q_OBJECT

private:
    QTranslator m_hindi;
    QTranslator m_qtHindi; // Qt's own texts

    void speakHindi(bool on)
    {
        for (QTranslator *translator : {&m_qtHindi, &m_hindi}) {
            if (on)
                QCoreApplication::installTranslator(translator);
            else
                QCoreApplication::removeTranslator(translator);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_hindi.load(QStringLiteral(":/i18n/karunel_hi.qm")));
        QVERIFY(m_qtHindi.load(QStringLiteral(":/i18n/qt_hi.qm")));
        setUpLook(); // the program's fonts, as its windows are drawn
    }

    void init()
    {
        ProgramTest::init();
        speakHindi(true);
    }
    void cleanup()
    {
        ProgramTest::cleanup();
        speakHindi(false);
    }

    // One row per translation file: a language added to translations/ is checked from the day it
    // lands, with no change here.
    void everyTranslationIsComplete_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(KARUNEL_TRANSLATIONS));
        const QStringList files = folder.entryList({QStringLiteral("karunel_*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(files.contains(QStringLiteral("karunel_hi.ts")));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void everyTranslationIsComplete()
    {
        QFETCH(QString, path);
        const QList<Message> messages = messagesOf(path);
        QVERIFY2(messages.size() > 300, "unreadable, or not brought up to date with the program's texts");
        // Every file holds every text that the others hold: lupdate adds them to each alike.
        QSet<QString> others;
        const QDir folder = QFileInfo(path).dir();
        for (const QString &file : folder.entryList({QStringLiteral("karunel_*.ts")}, QDir::Files))
            for (const Message &m : messagesOf(folder.filePath(file)))
                others << m.context + QLatin1Char('|') + m.source;
        QSet<QString> own;
        QStringList faults;
        for (const Message &m : messages) {
            own << m.context + QLatin1Char('|') + m.source;
            const QString where = m.context + QStringLiteral(": ") + m.source.left(50);
            if (!m.type.isEmpty() || m.translation.trimmed().isEmpty())
                faults << QStringLiteral("not translated: ") + where;
            else if (placeholdersIn(m.translation) != placeholdersIn(m.source))
                faults << QStringLiteral("placeholders differ: ") + where;
            else if (mnemonicsIn(m.translation) != mnemonicsIn(m.source))
                faults << QStringLiteral("mnemonic lost: ") + where;
            else if (m.translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n'))
                || m.translation.count(QLatin1Char('\r')) != m.source.count(QLatin1Char('\r')))
                faults << QStringLiteral("line breaks differ: ") + where;
        }
        for (const QString &missing : others - own)
            faults << QStringLiteral("missing: ") + missing.left(60);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The program carries it, compiled, and finds it by the language in its name.
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        QTranslator compiled;
        QVERIFY2(
            compiled.load(QStringLiteral(":/i18n/karunel_%1.qm").arg(language)), "not built into the program");
        QCOMPARE(QLocale(compiled.language()).language(), QLocale(language).language());
        const Message &first = messages.constFirst();
        QCOMPARE(compiled.translate(qPrintable(first.context), qPrintable(first.source)), first.translation);
    }

    void personsLanguagesChooseTheTranslation()
    {
        speakHindi(false);
        // LANGUAGE=hi is set for this program by its test definition.
        QCOMPARE(QLocale().uiLanguages().constFirst().left(2), QStringLiteral("hi"));
        installTranslations();
        const bool translated = hasDevanagari(hindi("SunSignTable", "Fire"));
        // Deleting a translator takes it out of use: the next test chooses its own language.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        QVERIFY(translated);
    }

    void aReadingIsShownInHindi()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        const struct {
            const char *control;
            QString text;
        } shown[] = {
            {"signCaption", hindi("karunel::ResultWindow", "Sign")},
            {"sign", hindi("SunSignTable", "Leo")},
            {"element", hindi("SunSignTable", "Fire")},
            {"rulingPlanet", hindi("SunSignTable", "The Sun")},
            {"positiveTraitsCaption", hindi("karunel::ResultWindow", "Positive Traits")},
        };
        for (const auto &[control, text] : shown) {
            QCOMPARE(karunel::control<QLabel>(&result, control).text(), text);
            QVERIFY2(hasDevanagari(text), control);
        }
        QVERIFY(hasDevanagari(control<QTextEdit>(&result, "positiveTraits").toPlainText()));
        const QString report = control<QTextEdit>(&result, "reportView").toPlainText();
        QVERIFY(report.startsWith(hindi("BeadReport", "Benefits of Rudraksh") + QLatin1Char('\n')));
        QVERIFY(report.contains(hindi("BeadReport", "Rudraksha Name") + QLatin1Char('\n')
            + hindi("BeadReport", "Three Mukhi Rudraksha") + QLatin1Char('\n')));
        QVERIFY(hasDevanagari(report.right(200)));
    }

    // The picture of the sign carries its name in the reader's language, over the same picture.
    void signPictureNamesTheSignInHindi()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        const QImage shown = control<QLabel>(&result, "signImage").pixmap().toImage();
        speakHindi(false);
        const QImage english = signPicture("leo.jpg", shown.devicePixelRatio()).toImage();
        // Its name is drawn along the bottom, below the glyph and its wheel.
        const int nameTop = shown.height() * 165 / 200;
        QCOMPARE(shown.copy(0, 0, shown.width(), nameTop), english.copy(0, 0, english.width(), nameTop));
        QVERIFY(shown.copy(0, nameTop, shown.width(), shown.height() - nameTop)
            != english.copy(0, nameTop, english.width(), english.height() - nameTop));
    }

    // Each line of a link has an underline of its own below its glyphs, clear of the next line,
    // in both languages; in Hindi it runs below the vowel signs under the letters too.
    void everyLinkIsUnderlinedLineByLine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("inHindi");
        const std::pair<const char *, const char *> links[] = {{"main", "forumLink"},
            {"main", "fullBrandOffer"}, {"main", "coBrandOffer"}, {"result", "forumLink"},
            {"result", "fullBrandOffer"}, {"about", "homePageLink"}, {"about", "offerLink"},
            {"closing", "visitProgramsLink"}};
        for (const auto &[window, link] : links)
            for (const bool inHindi : {false, true})
                QTest::addRow("%s %s %s", window, link, inHindi ? "hi" : "en")
                    << QString::fromLatin1(window) << QString::fromLatin1(link) << inHindi;
    }
    void everyLinkIsUnderlinedLineByLine()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(bool, inHindi);
        speakHindi(inHindi);
        std::unique_ptr<AboutWindow> about;
        QWidget *shown = nullptr;
        if (window == QLatin1String("main"))
            shown = &program().ensureMainWindow();
        else if (window == QLatin1String("result"))
            shown = &shownReading(program(), QStringLiteral("Aries"));
        else if (window == QLatin1String("about"))
            shown = (about = std::make_unique<AboutWindow>(m_desktop, nullptr)).get();
        else
            shown = &program().ensureClosingScreen();
        shown->show();
        auto &label = control<ClickableLabel>(shown, qPrintable(link));
        const QString rows = rowsOf(drawnOnBlack(label), label.palette().color(label.foregroundRole()).rgb());
        // Split at the underlines: glyphs above the first, each next line after a blank row
        // below an underline, and no line without one below the last.
        const QStringList between = rows.split(QRegularExpression(QStringLiteral("u+")));
        QVERIFY2(between.size() >= 2, qPrintable(rows));
        QVERIFY2(between.constFirst().contains(QLatin1Char('i')), qPrintable(rows));
        for (qsizetype i = 1; i + 1 < between.size(); ++i)
            QVERIFY2(between[i].contains(QLatin1String(".i")), qPrintable(rows));
        QVERIFY2(!between.constLast().contains(QLatin1String(".i")), qPrintable(rows));
        if (inHindi) {
            for (qsizetype i = 0; i + 1 < between.size(); ++i)
                QVERIFY2(between[i].endsWith(QLatin1Char('.')), qPrintable(rows));
            for (qsizetype i = 1; i < between.size(); ++i)
                QVERIFY2(between[i].isEmpty() || between[i].startsWith(QLatin1Char('.')), qPrintable(rows));
        }
    }

    // At rest, a trait box shows whole lines of its text in either language: below the
    // document's margin, its visible area holds a whole number of them (the last may lose
    // the empty pixel row at the bottom of its box).
    void traitBoxesShowWholeLines_data()
    {
        QTest::addColumn<bool>("inHindi");
        QTest::newRow("en") << false;
        QTest::newRow("hi") << true;
    }
    void traitBoxesShowWholeLines()
    {
        QFETCH(bool, inHindi);
        speakHindi(inHindi);
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        for (const char *name : {"positiveTraits", "negativeTraits"}) {
            auto &box = control<QTextEdit>(&result, name);
            const QTextLayout *lines = box.document()->firstBlock().layout();
            QVERIFY(lines && lines->lineCount() > 4);
            const qreal line = lines->lineAt(0).height();
            const qreal visible = box.viewport()->height() - box.document()->documentMargin();
            QVERIFY2(visible >= 3 * line, name);
            QVERIFY2(std::fmod(visible + 1, line) <= 1,
                qPrintable(QStringLiteral("%1: %2 pixels for lines of %3")
                               .arg(QLatin1String(name))
                               .arg(visible)
                               .arg(line)));
        }
    }

    // The first line of each advice panel keeps as clear of the panel's top edge in Hindi as
    // it does in English.
    void panelsKeepTheirFirstLineClearOfTheTop()
    {
        const auto bareRows = [this] {
            MainWindow &main = program().ensureMainWindow();
            main.show();
            QList<int> rows;
            for (const char *name : {"dosPanel", "dontsPanel"})
                rows << bareRowsAtTop(control<QLabel>(&main, name).grab().toImage());
            discardAllWindows();
            return rows;
        };
        const QList<int> hindi = bareRows();
        speakHindi(false);
        const QList<int> english = bareRows();
        QCOMPARE(hindi.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i)
            QVERIFY2(hindi[i] >= english[i],
                qPrintable(QStringLiteral("panel %1: %2 bare rows, in English %3")
                               .arg(i)
                               .arg(hindi[i])
                               .arg(english[i])));
    }

    // The reading is taken from the month's number, not its shown name; the file holds the
    // English sign, whatever the language it was saved or opened in.
    void dataStaysEnglish()
    {
        MainWindow &main = program().ensureMainWindow();
        main.show();
        auto &months = control<QComboBox>(&main, "monthBox");
        QVERIFY(hasDevanagari(months.itemText(2)));
        control<QLineEdit>(&main, "nameEdit").setText(QStringLiteral("Asha"));
        control<QComboBox>(&main, "dayBox").setCurrentIndex(20);
        months.setCurrentIndex(2);
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), hindi("SunSignTable", "Aries"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aries.bsr"));
        m_desktop.savePaths = {path};
        control<QPushButton>(program().resultWindow(), "saveButton").click();
        QCOMPARE(contentOf(path), QByteArray("xjnwF\r\n"));
        discardAllWindows();

        // Opened in English, the same reading.
        speakHindi(false);
        MainWindow &english = program().ensureMainWindow();
        english.show();
        m_desktop.openPaths = {path};
        control<QPushButton>(&english, "openButton").click();
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), QStringLiteral("Aries"));
    }

    // What Qt draws for the program speaks Hindi too: the file dialogs as the program opens
    // them, the print dialog with its options and the printer's properties, the right-click
    // menus of the text boxes and scroll bars, and the message boxes with their buttons.
    void qtsOwnDialogsAndMenusSpeakHindi_data()
    {
        QTest::addColumn<QString>("shown");
        for (const char *shown : {"open dialog", "save dialog", "print dialog", "printer properties",
                 "name box menu", "report menu", "scroll bar menu", "copies box menu", "message", "question"})
            QTest::newRow(shown) << QString::fromLatin1(shown);
    }
    void qtsOwnDialogsAndMenusSpeakHindi()
    {
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QStringList fileNames{
            dir.path(), QStringLiteral("asha.bsr"), QStringLiteral("notes.txt"), QStringLiteral("photos")};
        QVERIFY(writeFile(dir.filePath(fileNames[1]), "xjnwF\r\n"));
        QVERIFY(writeFile(dir.filePath(fileNames[2]), "notes"));
        QVERIFY(QDir(dir.path()).mkdir(fileNames[3]));
        // The file dialogs open in the person's home folder when no other was used before.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir.path()));
        const auto homeAgain = qScopeGuard([&home] { qputenv("HOME", home); });
        QtDesktop real;
        const FileDialogRequest request{hindi("karunel::ResultWindow", "Karunel"),
            hindi("karunel::ResultWindow", "Karunel (*.bsr)"), QStringLiteral("bsr")};
        // A file dialog is ready when its list shows the saved reading in the folder.
        const auto listed = [](QWidget *dialog) {
            for (const auto *view : dialog->findChildren<QAbstractItemView *>())
                if (view->isVisible() && view->model()
                    && !view->model()
                            ->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                QStringLiteral("asha.bsr"), 1, Qt::MatchExactly)
                            .isEmpty())
                    return true;
            return false;
        };
        QPrinter printer;
        QPrintDialog print(&printer);
        QStringList texts;
        if (shown == QLatin1String("open dialog")) {
            texts = textsOfModal([&] { real.openFileName(request); }, listed);
        } else if (shown == QLatin1String("save dialog")) {
            texts = textsOfModal([&] { real.saveFileName(request); }, listed);
        } else if (shown.startsWith(QLatin1String("print")) || shown == QLatin1String("copies box menu")) {
            print.show();
            // Its options shown, as a person opens them.
            for (auto *button : print.findChildren<QPushButton *>())
                if (button->text().contains(QLatin1String(">>")))
                    button->click();
            texts = visibleTexts(&print);
            if (shown == QLatin1String("printer properties")) {
                QPushButton *properties = print.findChild<QPushButton *>(QStringLiteral("properties"));
                QVERIFY(properties && properties->isEnabled());
                texts = textsOfModal([&] { properties->click(); });
            } else if (shown == QLatin1String("copies box menu")) {
                auto *copies = print.findChild<QAbstractSpinBox *>(QStringLiteral("copies"));
                QVERIFY(copies && copies->isVisible());
                texts = contextMenuOf(*copies);
            }
        } else if (shown == QLatin1String("name box menu")) {
            MainWindow &main = program().ensureMainWindow();
            main.show();
            auto &name = control<QLineEdit>(&main, "nameEdit");
            name.setText(QStringLiteral("आशा"));
            texts = contextMenuOf(name);
        } else if (shown == QLatin1String("report menu") || shown == QLatin1String("scroll bar menu")) {
            ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
            auto &report = control<QTextEdit>(&result, "reportView");
            report.selectAll();
            texts = shown == QLatin1String("report menu") ? contextMenuOf(*report.viewport())
                                                          : contextMenuOf(*report.verticalScrollBar());
        } else {
            const bool question = shown == QLatin1String("question");
            texts = textsOfModal([&] {
                real.showMessage(hindi("karunel::MainWindow", "Please Enter Your Name"),
                    question ? MessageIcon::Information : MessageIcon::Stop,
                    question ? MessageButtons::YesNo : MessageButtons::Ok);
            });
        }
        // A file's type is described by the system's MIME database in its own words, and the
        // time of day by the locale's data (AM, PM): neither is Qt's text nor the program's.
        QMimeDatabase types;
        for (const QString &name : fileNames)
            texts.removeAll(types.mimeTypeForFile(dir.filePath(name)).comment());
        for (QString &text : texts)
            text.remove(QRegularExpression(QStringLiteral("\\b[AP]M\\b")));
        QVERIFY2(texts.size() > 1, qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(
            std::any_of(texts.begin(), texts.end(), hasDevanagari), qPrintable(texts.join(QLatin1Char('|'))));
        const QStringList latin = latinWordsIn(texts, fileNames);
        QVERIFY2(latin.isEmpty(), qPrintable(latin.join(QLatin1Char('\n'))));
    }

    // A save that fails says why in Hindi, whatever the reason.
    void failedSaveSaysWhyInHindi_data()
    {
        QTest::addColumn<QString>("failure");
        for (const char *failure : {"folder gone", "folder unwritable", "target is a folder"})
            QTest::newRow(failure) << QString::fromLatin1(failure);
    }
    void failedSaveSaysWhyInHindi()
    {
        QFETCH(QString, failure);
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("asha.bsr"));
        if (failure == QLatin1String("folder gone"))
            path = dir.filePath(QStringLiteral("gone/asha.bsr"));
        else if (failure == QLatin1String("target is a folder"))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(makeUnwritable(dir.path()));
        m_desktop.savePaths = {path};
        control<QPushButton>(&result, "saveButton").click();
        if (failure == QLatin1String("folder unwritable"))
            QVERIFY(makeUnwritable(dir.path(), false));
        QCOMPARE(m_desktop.messages.size(), 1);
        const QString text = m_desktop.messages[0].text;
        QVERIFY(text.startsWith(hindi("karunel::ResultWindow", "The reading could not be saved to %1.\n%2")
                                    .section(QLatin1Char('%'), 0, 0)));
        const QString why = text.section(QLatin1Char('\n'), 1);
        QVERIFY2(hasDevanagari(why), qPrintable(why));
        const QStringList latin = latinWordsIn({why}, {path});
        QVERIFY2(latin.isEmpty(), qPrintable(latin.join(QLatin1Char('\n'))));
    }

    void messagesAppearInHindi()
    {
        MainWindow &main = program().ensureMainWindow();
        main.show();
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(m_desktop.messageTexts(), QStringList{hindi("karunel::MainWindow", "Please Enter Your Name")});
        QVERIFY(hasDevanagari(m_desktop.messages[0].text));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
