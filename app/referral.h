#pragma once

#include <QString>

namespace karunel {

// The refer-a-friend form as it was at the last press of its submit button, and the
// address last built from it. One instance for the whole run.
struct ReferralRequest {
    QString referrerName;
    QString referrerEmail;
    QString referralMessage;
    QString friendName;
    QString friendEmail;
    QString referralUrl;
};

ReferralRequest &referralRequest();

// The five text boxes of the form, untrimmed.
struct ReferralForm {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The form's five boxes, in the order in which a submission tests them.
enum class FormField { Name, Email, Message, FriendName, FriendEmail };

// The placeholder a box starts with, in the person's language; a value equal to it counts as
// missing.
QString placeholder(FormField field);

// Removes spaces at both ends and nothing else: tabs and line breaks stay.
QString trimSpaces(const QString &text);

// One press of "Refer A Friend &Now": stores the trimmed values, tests the two addresses,
// then submitReferral.
void submitReferralForm(const ReferralForm &form);
// Tests that every value is present, builds ReferralUrl and opens it; or shows the one
// message of the first failing test.
void submitReferral();
void openReferralUrl();

} // namespace karunel
