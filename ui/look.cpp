#include "look.h"

#include "translations.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenuBar>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace karunel {
namespace {

constexpr QLatin1String kDevanagariFamily("Noto Sans Devanagari UI");

// Fusion, but for the icon of a menu bar's overflow button. Our menu bars never overflow (two
// or three menus across a window of fixed width), so that button is never shown; its icon,
// read from a PNG of Qt's without a named format, would have every image plugin loaded at
// start only to be asked whether it can read a PNG.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) { }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar *>(widget))
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

const QStringList &programFamilies()
{
    // DejaVu Sans is Verdana's close cousin in widths and x-height. It has no Devanagari, which
    // Noto Sans Devanagari UI draws: it has a real bold face, so Hindi is bold where English is,
    // and lines as tall as a Latin interface font's, so Hindi fits the program's fixed boxes.
    static const QStringList latinFirst{QStringLiteral("DejaVu Sans"), QString(kDevanagariFamily)};
    // Qt takes the first family for every script it can match and only then checks that the
    // font can shape it: a Devanagari text would be tried in DejaVu Sans first, which cannot,
    // with a warning each time. Where the program speaks a language written in Devanagari, its
    // font comes first; the Latin letters it lacks are drawn in DejaVu Sans.
    static const QStringList devanagariFirst{QString(kDevanagariFamily), QStringLiteral("DejaVu Sans")};
    return programLanguage().script() == QLocale::DevanagariScript ? devanagariFirst : latinFirst;
}

QFont verdana(qreal points, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont bodyFont() { return verdana(8.25); }

QFont boldBodyFont() { return verdana(8.25, true); }

QFont msSansSerif(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(false); // stated, so a bold frame around it is not inherited
    font.setUnderline(false);
    return font;
}

void setUpLook()
{
    QApplication::setStyle(new ProgramStyle);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), programFamilies());
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), programFamilies());
    if (programFamilies().constFirst() == kDevanagariFamily) {
        // Qt's own dialogs and menus, in the application's font, likewise.
        QFont font = QApplication::font();
        font.setFamilies(QStringList{QString(kDevanagariFamily), font.family()});
        QApplication::setFont(font);
    }
    // The style keeps pictures of buttons, lists and scroll bars keyed by the palette of each
    // window, and every reading makes new windows with new palettes: their pictures are never
    // drawn again, yet stay until a timer half a minute later, so memory would grow with
    // every reading. Drawing these small controls afresh costs less than keeping them.
    QPixmapCache::setCacheLimit(0);
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void drawFrameClassically(QWidget *frame)
{
    // A style set on a widget is not passed on to its children.
    static QStyle *const classic = QStyleFactory::create(QStringLiteral("Windows"));
    frame->setStyle(classic);
}

// fontconfig reads its configuration once per process, safely from any thread; Qt asks for
// it when the first text is measured and then finds it read.
FontConfigurationAhead::FontConfigurationAhead() : m_reader([] { FcInit(); }) { }

FontConfigurationAhead::~FontConfigurationAhead() { ready(); }

void FontConfigurationAhead::ready()
{
    if (m_reader.joinable())
        m_reader.join();
}

void silverScrollBars(QAbstractScrollArea *area)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colours::kPanel);
    palette.setColor(QPalette::Button, colours::kSilver);
    palette.setColor(QPalette::ButtonText, colours::kBlack);
    area->verticalScrollBar()->setPalette(palette);
    area->horizontalScrollBar()->setPalette(palette);
}

void showWholeLines(QTextEdit *box)
{
    const QTextDocument *document = box->document();
    // The first line of its text, laid out as the box lays it out, tells how tall its lines
    // are; the box may not have laid its text out yet. A line of the box holds far fewer
    // than 200 characters.
    QTextLayout layout(document->firstBlock().text().left(200), box->font(), box->viewport());
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid())
        first.setLineWidth(box->viewport()->width() - 2 * document->documentMargin());
    layout.endLayout();
    if (!first.isValid())
        return;
    const qreal line = first.height();
    const qreal margin = document->documentMargin();
    const int frame = 2 * box->frameWidth();
    // A line may lose the last pixel row of its box, which lies below its glyphs.
    const int lines = int((box->height() - frame - margin + 1) / line);
    const int whole = frame + int(std::ceil(margin + lines * line));
    if (lines > 0 && whole < box->height())
        box->resize(box->width(), whole);
}

} // namespace karunel
