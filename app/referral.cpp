#include "referral.h"

#include "desktop.h"
#include "web_links.h"

#include <QCoreApplication>
#include <QUrl>

#include <array>

namespace karunel {
namespace {

QString shown(const char *text) { return QCoreApplication::translate("karunel::Referral", text); }

void refuse(const char *message) { desktop().showMessage(shown(message), MessageIcon::Stop); }

// Each box of the form: what it starts with, the message when it is left so, and where its
// trimmed value is kept.
struct FieldRule {
    const char *placeholder;
    const char *missingMessage;
    QString ReferralRequest::*value;
};

constexpr std::array<FieldRule, 5> kFields{{
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Name"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Name"), &ReferralRequest::referrerName},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Email Address"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Email"), &ReferralRequest::referrerEmail},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Your Message"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Message"), &ReferralRequest::referralMessage},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Friend's Name"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Friend's Name"),
        &ReferralRequest::friendName},
    {QT_TRANSLATE_NOOP("karunel::Referral", "Friend's Email Address"),
        QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Your Friend's Email"),
        &ReferralRequest::friendEmail},
}};

// Every value is percent-encoded as UTF-8, so no typed character can add, split or change
// a parameter: ampersands, equals signs, blanks and line breaks reach the script intact.
QString encoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

QString placeholder(FormField field) { return shown(kFields[static_cast<std::size_t>(field)].placeholder); }

ReferralRequest &referralRequest()
{
    static ReferralRequest request;
    return request;
}

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

void submitReferralForm(const ReferralForm &form)
{
    ReferralRequest &r = referralRequest();
    r.referrerName = trimSpaces(form.name);
    r.referrerEmail = trimSpaces(form.email);
    r.referralMessage = trimSpaces(form.message);
    r.friendName = trimSpaces(form.friendName);
    r.friendEmail = trimSpaces(form.friendEmail);

    if (r.referrerEmail == r.friendEmail)
        return refuse(QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Distinct Email Addresses"));
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    if (!r.referrerEmail.contains(at) || !r.friendEmail.contains(at))
        return refuse(QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Proper Email Address"));
    if (!r.referrerEmail.contains(dot) || !r.friendEmail.contains(dot))
        return refuse(QT_TRANSLATE_NOOP("karunel::Referral", "Please Enter Proper Email Address"));
    submitReferral();
}

void submitReferral()
{
    ReferralRequest &r = referralRequest();
    for (const FieldRule &field : kFields) {
        const QString &value = r.*field.value;
        if (value.isEmpty() || value == shown(field.placeholder))
            return refuse(field.missingMessage);
    }

    r.referralUrl = webAddress(WebPage::ReferFriend) + QStringLiteral("?taf1=") + encoded(r.referrerName)
        + QStringLiteral("&taf2=") + encoded(r.referrerEmail) + QStringLiteral("&taf3=")
        + encoded(r.referralMessage) + QStringLiteral("&taf4=") + encoded(r.friendName)
        + QStringLiteral("&taf5=") + encoded(r.friendEmail) + QStringLiteral("&taf6=")
        + encoded(webAddress(WebPage::ProgramSite));
    openReferralUrl();
}

void openReferralUrl()
{
    openUrl(QUrl::fromEncoded(referralRequest().referralUrl.toLatin1(), QUrl::StrictMode));
}

} // namespace karunel
