#pragma once

#include <QString>

namespace karunel {

// The five text boxes of the refer-a-friend form.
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

class Desktop;

// One press of "Refer A Friend &Now" with the boxes as they stand: trims every value, tests
// the two addresses, then submitReferral.
void submitReferralForm(Desktop &desktop, const ReferralForm &form);
// Tests that every trimmed value is present, then opens the refer-a-friend script's address
// with them; or shows the one message of the first failing test.
void submitReferral(Desktop &desktop, const ReferralForm &trimmed);
// Opens the script's address; where the desktop cannot, a box says that the friend was not
// told and shows the address, and the form stays as it was.
void openReferralUrl(Desktop &desktop, const QString &url);

} // namespace karunel
