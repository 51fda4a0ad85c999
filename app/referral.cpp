/*
 * Checks the refer-a-friend form and opens the referral script's address in the browser.
 * submitReferralForm trims every box, refuses equal addresses or addresses without an at sign or a
 * dot, and then calls submitReferral. submitReferral walks kFields in order and refuses the first
 * box that is empty or still holds its translated placeholder. Only then is the address built,
 * with every value percent-encoded, and openReferralUrl hands it to the Desktop; when that fails,
 * a copyable box shows the address. Each refusal is one Stop message and ends the submission.
 */
#include "referral.h"

#include "desktop.h"
#include "web_links.h"

#include <QCoreApplication>
#include <QUrl>

#include <array>

namespace karunel {
namespace {

QString shown(const char *text) { return QCoreApplication::translate("karunel::Referral", text); }

void refuse(Desktop &desktop, const char *message) { desktop.showMessage(shown(message), MessageIcon::Stop); }

// Each box of the form: what it starts with, the message when it is left so, and where its
// trimmed value is kept.
struct FieldRule {
    const char *placeholder;
    const char *missingMessage;
    // A pointer to member: submitReferral reads each box through it, so one loop tests all five in
    // table order.
    QString ReferralForm::*value;
};

// Same order as FormField, because placeholder indexes this table by the enum's value; the strings
// are only marked for translation here and are translated when shown.
constexpr std::array<FieldRule, 5> kFields{{
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Name"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Name"), &ReferralForm::name},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Email Address"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Email"), &ReferralForm::email},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Message"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Message"), &ReferralForm::message},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Friend's Name"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Friend's Name"), &ReferralForm::friendName},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Friend's Email Address"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Friend's Email"), &ReferralForm::friendEmail},
}};

// Every value is percent-encoded as UTF-8, so no typed character can add, split or change
// a parameter: ampersands, equals signs, blanks and line breaks reach the script intact.
QString encoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

// The refer-a-friend script's address with the form's values.
QString referralUrl(const ReferralForm &trimmed)
{
    // The sixth parameter carries the program site's own address, encoded like the rest; a name
    // "A&B" goes out as taf1=A%26B.
    return webAddress(WebPage::ReferFriend) + QStringLiteral("?taf1=") + encoded(trimmed.name)
        + QStringLiteral("&taf2=") + encoded(trimmed.email) + QStringLiteral("&taf3=")
        + encoded(trimmed.message) + QStringLiteral("&taf4=") + encoded(trimmed.friendName)
        + QStringLiteral("&taf5=") + encoded(trimmed.friendEmail) + QStringLiteral("&taf6=")
        + encoded(webAddress(WebPage::ProgramSite));
}

// The box for a referral the desktop could not send, in the person's language.
QString unsentReferralText(const QUrl &url)
{
    return shown(QT_TRANSLATE_NOOP("karunel::Referral",
                     "Karunel could not open your web browser, so your friend has not been told. What you "
                     "typed stays in the form for another try. This is the address, which you can copy into "
                     "a browser yourself:\n\n%1"))
        .arg(QString::fromLatin1(url.toEncoded()));
}

} // namespace

QString placeholder(FormField field) { return shown(kFields[static_cast<std::size_t>(field)].placeholder); }

QString trimSpaces(const QString &text)
{
    // Only the blank U+0020 is removed: "  ab " gives begin 2 and end 4, so "ab"; a text of blanks
    // alone gives the empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

void submitReferralForm(Desktop &desktop, const ReferralForm &form)
{
    const ReferralForm trimmed{trimSpaces(form.name), trimSpaces(form.email), trimSpaces(form.message),
        trimSpaces(form.friendName), trimSpaces(form.friendEmail)};
    // Compared after trimming and with case; two empty addresses count as equal and are refused
    // here, before the test for missing values.
    if (trimmed.email == trimmed.friendEmail)
        return refuse(desktop, QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Distinct Email Addresses"));
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    // Only that each address holds an at sign and a dot somewhere is tested, in any order: "a.b@c"
    // passes.
    if (!trimmed.email.contains(at) || !trimmed.friendEmail.contains(at))
        return refuse(desktop, QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Proper Email Address"));
    if (!trimmed.email.contains(dot) || !trimmed.friendEmail.contains(dot))
        return refuse(desktop, QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Proper Email Address"));
    submitReferral(desktop, trimmed);
}

void submitReferral(Desktop &desktop, const ReferralForm &trimmed)
{
    for (const FieldRule &field : kFields) {
        const QString &value = trimmed.*field.value;
        if (value.isEmpty() || value == shown(field.placeholder))
            return refuse(desktop, field.missingMessage);
    }
    openReferralUrl(desktop, referralUrl(trimmed));
}

void openReferralUrl(Desktop &desktop, const QString &url)
{
    // The text is parsed as already encoded, so its percent escapes are not encoded a second time.
    const QUrl address = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
    if (!desktop.openUrl(address))
        desktop.showCopyableMessage(unsentReferralText(address), MessageIcon::Stop);
}

} // namespace karunel
