#include "referral.h"

#include "platform.h"
#include "web_links.h"

#include <QUrl>

namespace karunel {
namespace {

void refuse(const char *message)
{
    platform().showMessage(QString::fromLatin1(message), MessageIcon::Stop);
}

bool missing(const QString &value, const QString &placeholder)
{
    return value.isEmpty() || value == placeholder;
}

// Every value is percent-encoded as UTF-8, so no typed character can add, split or change
// a parameter: ampersands, equals signs, blanks and line breaks reach the script intact.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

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

void SubmitReferralForm(const ReferralForm &form)
{
    ReferralRequest &r = referralRequest();
    r.ReferrerName = trimSpaces(form.name);
    r.ReferrerEmail = trimSpaces(form.email);
    r.ReferralMessage = trimSpaces(form.message);
    r.FriendName = trimSpaces(form.friendName);
    r.FriendEmail = trimSpaces(form.friendEmail);

    if (r.ReferrerEmail == r.FriendEmail)
        return refuse("Please Enter Distinct Email Addresses");
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    if (!r.ReferrerEmail.contains(at) || !r.FriendEmail.contains(at))
        return refuse("Please Enter Proper Email Address");
    if (!r.ReferrerEmail.contains(dot) || !r.FriendEmail.contains(dot))
        return refuse("Please Enter Proper Email Address");
    SubmitReferral();
}

void SubmitReferral()
{
    ReferralRequest &r = referralRequest();
    if (missing(r.ReferrerName, kNamePlaceholder))
        return refuse("Please Enter Your Name");
    if (missing(r.ReferrerEmail, kEmailPlaceholder))
        return refuse("Please Enter Your Email");
    if (missing(r.ReferralMessage, kMessagePlaceholder))
        return refuse("Please Enter Your Message");
    if (missing(r.FriendName, kFriendNamePlaceholder))
        return refuse("Please Enter Your Friend's Name");
    if (missing(r.FriendEmail, kFriendEmailPlaceholder))
        return refuse("Please Enter Your Friend's Email");

    r.ReferralUrl = WebEndpoints::referFriendPage() + QStringLiteral("?taf1=") + encoded(r.ReferrerName)
        + QStringLiteral("&taf2=") + encoded(r.ReferrerEmail) + QStringLiteral("&taf3=")
        + encoded(r.ReferralMessage) + QStringLiteral("&taf4=") + encoded(r.FriendName)
        + QStringLiteral("&taf5=") + encoded(r.FriendEmail) + QStringLiteral("&taf6=")
        + encoded(WebEndpoints::programSite());
    OpenReferralUrl();
}

void OpenReferralUrl()
{
    OpenUrl(QUrl::fromEncoded(referralRequest().ReferralUrl.toLatin1(), QUrl::StrictMode));
}

} // namespace karunel
