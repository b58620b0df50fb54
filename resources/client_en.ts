<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Linguist</name>
    <message>
        <source>AboutBrolvane</source>
        <translation>About Brolvane...</translation>
    </message>
    <message>
        <source>AccessDenied</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>AddAll</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>AllOfTheFollowing</source>
        <translation>All of the following</translation>
    </message>
    <message>
        <source>AnyOfTheFollowing</source>
        <translation>Any of the following</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>BrolvaneCopyrightNotice</source>
        <translation>&lt;p&gt;&lt;b&gt;Brolvane Client&lt;/b&gt; version %1&lt;/p&gt;&lt;p&gt;A desktop client for confidential documents and internal messages.&lt;/p&gt;&lt;p&gt;The program carries third-party material under the licences listed below.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>ChangeAll</source>
        <translation>Change All</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>CloseStatusTip</source>
        <translation>Close this window.</translation>
    </message>
    <message>
        <source>ConditionKeyHasExpiredDate</source>
        <translation>Key has expired.</translation>
    </message>
    <message>
        <source>ConditionKeyNotActive</source>
        <translation>Key not active.</translation>
    </message>
    <message>
        <source>ConditionKeyNotActiveDay</source>
        <translation>Key not active today.</translation>
    </message>
    <message>
        <source>ConditionKeyNotActiveMonth</source>
        <translation>Key not active this month.</translation>
    </message>
    <message>
        <source>ConditionKeyNotActiveNow</source>
        <translation>Key not active now.</translation>
    </message>
    <message>
        <source>ConditionKeyViewPermissionDenied</source>
        <translation>Key view permission denied.</translation>
    </message>
    <message>
        <source>ConfirmNewPassword</source>
        <translation>Confirm the new password:</translation>
    </message>
    <message>
        <source>ConfirmNewUserName</source>
        <translation>Confirm the new user name:</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>CopyFromClipboard</source>
        <translation>Copy from clipboard</translation>
    </message>
    <message>
        <source>CopyToClipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>CreationDate</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>No text on purpose: the key itself is shown.</translatorcomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteStatusTip</source>
        <translation>Delete the currently selection.</translation>
    </message>
    <message>
        <source>DeleteToolTip</source>
        <translation>Delete Key&lt;p&gt;&lt;small&gt;Delete the current selection.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>DoYouWantToSaveYourChanges</source>
        <translation>Do you want to save your changes</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>EnterNewPassword</source>
        <translation>Enter the new password:</translation>
    </message>
    <message>
        <source>EnterNewUserName</source>
        <translation>Enter the new user name:</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>ExportToPdfFile</source>
        <translation>Export to PDF file</translation>
    </message>
    <message>
        <source>ExportToTextFile</source>
        <translation>Export to text file</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>FilterContentsCopiedToClipboard</source>
        <translation>Copied to the Clipboard</translation>
    </message>
    <message>
        <source>FilterContentsExportedToPdfFile</source>
        <translation>Exported to a PDF File</translation>
    </message>
    <message>
        <source>FilterContentsExportedToTextFile</source>
        <translation>Exported to a Text File</translation>
    </message>
    <message>
        <source>FilterContentsLabel</source>
        <translation>Display messages that can be</translation>
    </message>
    <message>
        <source>FilterContentsPrinted</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>FindAll</source>
        <translation>Find All</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>GeneralTab</source>
        <translation>General</translation>
    </message>
    <message>
        <source>GreaterThan</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>GreaterThanOrEqual</source>
        <translation>Greater than or equal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>HomeFolder</source>
        <translation>Home Folder</translation>
    </message>
    <message>
        <source>HomeGroups</source>
        <translation>Home Groups</translation>
    </message>
    <message>
        <source>HomePageChoice1Url</source>
        <translation>https://duckduckgo.com/</translation>
    </message>
    <message>
        <source>HomePageChoice2Url</source>
        <translation>https://www.bing.com/</translation>
    </message>
    <message>
        <source>HomePageChoice3Url</source>
        <translation>https://www.google.com/</translation>
    </message>
    <message>
        <source>HomePageChoice4Url</source>
        <translation>https://search.yahoo.com/</translation>
    </message>
    <message>
        <source>HomePageChoice5Url</source>
        <translation>https://www.ecosia.org/</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>IgnoreAll</source>
        <translation>Ignore All</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>IncludeAll</source>
        <translation>Include All</translation>
    </message>
    <message>
        <source>IncorrectAuthcodeApplicationWillShutDown</source>
        <translation>An incorrect authentication code was entered for the final time; the application will shut down.</translation>
    </message>
    <message>
        <source>IncorrectAuthcodeTryAgain</source>
        <translation>An incorrect authentication code was entered; please try again.</translation>
    </message>
    <message>
        <source>IncorrectPassword</source>
        <translation>Incorrect password!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>InvalidEmailAddress</source>
        <translation>Invalid Email Address</translation>
    </message>
    <message>
        <source>InvalidEmailAddressEntered</source>
        <translation>You have entered an invalid email address.</translation>
    </message>
    <message>
        <source>InvalidServerName</source>
        <translation>The server name is invalid.</translation>
    </message>
    <message>
        <source>InvalidServerPort</source>
        <translation>The server port is invalid.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>LessThan</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>LessThanOrEqual</source>
        <translation>Less than or equal</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>ModificationDate</source>
        <translation>Modification Date</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>NewPasswordDialogWindowTitle</source>
        <translation>New Password Dialog</translation>
    </message>
    <message>
        <source>NewUserNameDialogWindowTitle</source>
        <translation>New User Name Dialog</translation>
    </message>
    <message>
        <source>NotEqual</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>NotLike</source>
        <translation>Not like</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>P01BL</source>
        <translation>1</translation>
    </message>
    <message>
        <source>P02BL</source>
        <translation>2  ABC</translation>
    </message>
    <message>
        <source>P03BL</source>
        <translation>3  DEF</translation>
    </message>
    <message>
        <source>P04BL</source>
        <translation>4  GHI</translation>
    </message>
    <message>
        <source>P05BL</source>
        <translation>5  JKL</translation>
    </message>
    <message>
        <source>P06BL</source>
        <translation>6  MNO</translation>
    </message>
    <message>
        <source>P07BL</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>P08BL</source>
        <translation>8  TUV</translation>
    </message>
    <message>
        <source>P09BL</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>P10BL</source>
        <translation>Enter </translation>
    </message>
    <message>
        <source>P11BL</source>
        <translation>0     </translation>
    </message>
    <message>
        <source>P12BL</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>PasscodeDialog</source>
        <translation>Passcode Dialog</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>PermissionCopyDocumentContentsFromClipboard</source>
        <translation>Allow the contents of the document to be copied from the clipboard</translation>
    </message>
    <message>
        <source>PermissionCopyDocumentContentsToClipboard</source>
        <translation>Allow the contents of the document to be copied to the clipboard</translation>
    </message>
    <message>
        <source>PermissionExportDocumentContentsToPdfFile</source>
        <translation>Allow the contents of the document to be exported to a PDF file</translation>
    </message>
    <message>
        <source>PermissionExportDocumentContentsToTextFile</source>
        <translation>Allow the contents of the document to be exported to a text file</translation>
    </message>
    <message>
        <source>PermissionPrintDocumentContents</source>
        <translation>Allow the contents of the document to be printed</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>PermissionSearchDocumentContents</source>
        <translation>Allow the contents of the document to be searched</translation>
    </message>
    <message>
        <source>PermissionUpdateDocument</source>
        <translation>Allow the contents of the document to be updated</translation>
    </message>
    <message>
        <source>PermissionViewDocumentContents</source>
        <translation>Allow the contents of the document to be viewed</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>QDateFormat</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>QDateTimeFormat</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>QuestionMark</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Redescribe</source>
        <translation>Redescribe</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>RemoveAll</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>ReplyAll</source>
        <translation>Reply All</translation>
    </message>
    <message>
        <source>ResetPasswordConfirmationText</source>
        <translation>Please check your email for a Password Reset Confirmation.</translation>
    </message>
    <message>
        <source>ResetPasswordConfirmationWindowTitle</source>
        <translation>Reset Password Confirmation</translation>
    </message>
    <message>
        <source>ResetUserNameConfirmationText</source>
        <translation>Please check your email for a User Name Reset Confirmation.</translation>
    </message>
    <message>
        <source>ResetUserNameConfirmationWindowTitle</source>
        <translation>Reset User Name Confirmation</translation>
    </message>
    <message>
        <source>Revert</source>
        <translatorcomment>No text on purpose: the key itself is shown.</translatorcomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RevertAll</source>
        <translation>Revert All</translation>
    </message>
    <message>
        <source>RevertAllStatusTip</source>
        <translation>Discard changes.</translation>
    </message>
    <message>
        <source>RevertStatusTip</source>
        <translation>Discard the current change.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>SaveAll</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>SaveAllStatusTip</source>
        <translation>Save all changes.</translation>
    </message>
    <message>
        <source>SaveAllToolTip</source>
        <translation>Save all changes.</translation>
    </message>
    <message>
        <source>SaveStatusTip</source>
        <translation>Save your changes.</translation>
    </message>
    <message>
        <source>SaveToolTip</source>
        <translation>Save Changes&lt;p&gt;&lt;small&gt;Save your changes.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>SearchFor</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>SetActiveHours</source>
        <translation>Set Active Hours...</translation>
    </message>
    <message>
        <source>SetActiveHoursStatusTip</source>
        <translation>Set the hours of the days during which the key will be active.</translation>
    </message>
    <message>
        <source>SetActiveHoursToolTip</source>
        <translation>Set Active Hours&lt;p&gt;&lt;small&gt;Set the hours of the day during which the key will be active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SetExpirationDate</source>
        <translation>Set Expiration Date...</translation>
    </message>
    <message>
        <source>SetExpirationDateStatusTip</source>
        <translation>Set the expiration date for the key.</translation>
    </message>
    <message>
        <source>SetExpirationDateToolTip</source>
        <translation>Set Expiration Date&lt;p&gt;&lt;small&gt;Set the expiration date for the key.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SetPasscode</source>
        <translation>Set Passcode...</translation>
    </message>
    <message>
        <source>SetPasscodeStatusTip</source>
        <translation>Set a passcode for the key.</translation>
    </message>
    <message>
        <source>SetPasscodeToolTip</source>
        <translation>Set Passcode&lt;p&gt;&lt;small&gt;Set a passcode for the key.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SetSessionDuration</source>
        <translation>Set Session Duration...</translation>
    </message>
    <message>
        <source>SetSessionDurationStatusTip</source>
        <translation>Set a session duration for the key.</translation>
    </message>
    <message>
        <source>SetSessionDurationToolTip</source>
        <translation>Set Session Duration&lt;p&gt;&lt;small&gt;Set the session duration for the key.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ShowPassword</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UserGroups</source>
        <translation>My Groups</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>ViewDays</source>
        <translation>View Days</translation>
    </message>
    <message>
        <source>ViewDaysStatusTip</source>
        <translation>View the days of the week on which the keys are active.</translation>
    </message>
    <message>
        <source>ViewDaysToolTip</source>
        <translation>View Days&lt;p&gt;&lt;small&gt;View the days of the week during which the keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewMonths</source>
        <translation>View Months</translation>
    </message>
    <message>
        <source>ViewMonthsStatusTip</source>
        <translation>View the months of the year during which the keys are active.</translation>
    </message>
    <message>
        <source>ViewMonthsToolTip</source>
        <translation>View Months&lt;p&gt;&lt;small&gt;View the months of the year during which the keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewPermissions</source>
        <translation>View Permissions</translation>
    </message>
    <message>
        <source>ViewPermissionsStatusTip</source>
        <translation>View the permissions of the keys.</translation>
    </message>
    <message>
        <source>ViewPermissionsToolTip</source>
        <translation>View Permissions&lt;p&gt;&lt;small&gt;View the permissions of the keys.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
</context>
<context>
    <name>PasscodeDialog</name>
    <message>
        <source>P01BL</source>
        <translation>1</translation>
    </message>
    <message>
        <source>P02BL</source>
        <translation>2  ABC</translation>
    </message>
    <message>
        <source>P03BL</source>
        <translation>3  DEF</translation>
    </message>
    <message>
        <source>P04BL</source>
        <translation>4  GHI</translation>
    </message>
    <message>
        <source>P05BL</source>
        <translation>5  JKL</translation>
    </message>
    <message>
        <source>P06BL</source>
        <translation>6  MNO</translation>
    </message>
    <message>
        <source>P07BL</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>P08BL</source>
        <translation>8  TUV</translation>
    </message>
    <message>
        <source>P09BL</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>P10BL</source>
        <translation>Enter </translation>
    </message>
    <message>
        <source>P11BL</source>
        <translation>0     </translation>
    </message>
    <message>
        <source>P12BL</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>PasscodeDialog</source>
        <translation>Set Passcode</translation>
    </message>
</context>
<context>
    <name>CreateGroupDialog</name>
    <message>
        <source>CreateGroupDialogWindowTitle</source>
        <translation>Create Group</translation>
    </message>
    <message>
        <source>GroupDescription</source>
        <translation>Group description:</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Group name:</translation>
    </message>
</context>
<context>
    <name>DocumentRevisionDialog</name>
    <message>
        <source>WindowTitle</source>
        <translation>Document &apos;%1&apos; (revision %2)</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>EditGroupDialogWindowTitle</source>
        <translation>Edit Group</translation>
    </message>
</context>
<context>
    <name>ExchangeWaiter</name>
    <message>
        <source>WaitingForServer</source>
        <translation>Waiting for the server…</translation>
    </message>
</context>
<context>
    <name>LogonDialog</name>
    <message>
        <source>ForgotPassword</source>
        <translation>Forgot user password?</translation>
    </message>
    <message>
        <source>ForgotUserName</source>
        <translation>Forgot user name?</translation>
    </message>
    <message>
        <source>InvalidPasswordResetAuthorizationCode</source>
        <translation>Invalid Password Reset Authorization Code</translation>
    </message>
    <message>
        <source>InvalidUserNameResetAuthorizationCode</source>
        <translation>Invalid User Name Reset Authorization Code</translation>
    </message>
    <message>
        <source>LogonDialogWindowTitle</source>
        <translation>Log On</translation>
    </message>
    <message>
        <source>PasswordResetAuthorizationCodeDialogLabel</source>
        <translation>Please enter the Password Reset Authorization Code you received:</translation>
    </message>
    <message>
        <source>PasswordResetAuthorizationCodeDialogTitle</source>
        <translation>Password Reset Authorization Code</translation>
    </message>
    <message>
        <source>ResetPasswordFailed</source>
        <translation>Your password was not reset. Please try again.</translation>
    </message>
    <message>
        <source>ResetPasswordQuestionText</source>
        <translation>Are you sure you want to reset your password?</translation>
    </message>
    <message>
        <source>ResetPasswordQuestionTitle</source>
        <translation>Reset Password Confirmation</translation>
    </message>
    <message>
        <source>ResetUserNameFailed</source>
        <translation>Your user name was not reset. Please try again.</translation>
    </message>
    <message>
        <source>ResetUserNameQuestionText</source>
        <translation>Are you sure you want to reset your user name?</translation>
    </message>
    <message>
        <source>ResetUserNameQuestionTitle</source>
        <translation>Reset User Name Confirmation</translation>
    </message>
    <message>
        <source>SetUserNameErrUniqueViolation</source>
        <translation>The user name you entered is not unique; please specify a unique user name.</translation>
    </message>
    <message>
        <source>UserEmailAddressInputDialogLabel</source>
        <translation>Please enter the email address associated with your Brolvane account:</translation>
    </message>
    <message>
        <source>UserEmailAddressInputDialogTitle</source>
        <translation>Email Address Input</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>UserNameResetAuthorizationCodeDialogLabel</source>
        <translation>Please enter the User Name Reset Authorization Code you received:</translation>
    </message>
    <message>
        <source>UserNameResetAuthorizationCodeDialogTitle</source>
        <translation>User Name Reset Authorization Code</translation>
    </message>
    <message>
        <source>UserPassword</source>
        <translation>User password:</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>DefaultTimeZone</source>
        <translation>Default time zone:</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>Server name:</translation>
    </message>
    <message>
        <source>ServerPort</source>
        <translation>Server port:</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsDialog</name>
    <message>
        <source>NetworkSettingsDialogWindowTitle</source>
        <translation>Network Settings</translation>
    </message>
</context>
<context>
    <name>AuthenticateUserLogEvent</name>
    <message>
        <source>Name</source>
        <translation>authenticate user</translation>
    </message>
</context>
<context>
    <name>CopyDocumentToClipboardLogEvent</name>
    <message>
        <source>Name</source>
        <translation>copy document to clipboard</translation>
    </message>
</context>
<context>
    <name>CopyMessageToClipboardLogEvent</name>
    <message>
        <source>Name</source>
        <translation>copy message to clipboard</translation>
    </message>
</context>
<context>
    <name>DeleteDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>delete document</translation>
    </message>
</context>
<context>
    <name>DeleteFolderLogEvent</name>
    <message>
        <source>Name</source>
        <translation>delete folder</translation>
    </message>
</context>
<context>
    <name>DeleteMessageDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>delete message document</translation>
    </message>
</context>
<context>
    <name>DeleteMessageLogEvent</name>
    <message>
        <source>Name</source>
        <translation>delete message</translation>
    </message>
</context>
<context>
    <name>DeleteMessageUserLogEvent</name>
    <message>
        <source>Name</source>
        <translation>delete message user</translation>
    </message>
</context>
<context>
    <name>ExportDocumentToPdfFileLogEvent</name>
    <message>
        <source>Name</source>
        <translation>export document to pdf file</translation>
    </message>
</context>
<context>
    <name>ExportDocumentToTextFileLogEvent</name>
    <message>
        <source>Name</source>
        <translation>export document to text file</translation>
    </message>
</context>
<context>
    <name>ExportMessageToPdfFileLogEvent</name>
    <message>
        <source>Name</source>
        <translation>export message to pdf file</translation>
    </message>
</context>
<context>
    <name>ExportMessageToTextFileLogEvent</name>
    <message>
        <source>Name</source>
        <translation>export message to text file</translation>
    </message>
</context>
<context>
    <name>InsertDocumentKeyLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert document key</translation>
    </message>
</context>
<context>
    <name>InsertDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert document</translation>
    </message>
</context>
<context>
    <name>InsertFolderKeyLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert folder key</translation>
    </message>
</context>
<context>
    <name>InsertFolderLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert folder</translation>
    </message>
</context>
<context>
    <name>InsertMessageDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert message document</translation>
    </message>
</context>
<context>
    <name>InsertMessageLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert message</translation>
    </message>
</context>
<context>
    <name>InsertMessageUserLogEvent</name>
    <message>
        <source>Name</source>
        <translation>insert message user</translation>
    </message>
</context>
<context>
    <name>PasteDocumentFromClipboardLogEvent</name>
    <message>
        <source>Name</source>
        <translation>paste document from clipboard</translation>
    </message>
</context>
<context>
    <name>PasteMessageFromClipboardLogEvent</name>
    <message>
        <source>Name</source>
        <translation>paste message from clipboard</translation>
    </message>
</context>
<context>
    <name>PrintDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>print document</translation>
    </message>
</context>
<context>
    <name>PrintMessageLogEvent</name>
    <message>
        <source>Name</source>
        <translation>print message</translation>
    </message>
</context>
<context>
    <name>SelectDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>select document</translation>
    </message>
</context>
<context>
    <name>SelectFolderLogEvent</name>
    <message>
        <source>Name</source>
        <translation>select folder</translation>
    </message>
</context>
<context>
    <name>SelectMessageLogEvent</name>
    <message>
        <source>Name</source>
        <translation>select message</translation>
    </message>
</context>
<context>
    <name>SelectUserLogEvent</name>
    <message>
        <source>Name</source>
        <translation>select user</translation>
    </message>
</context>
<context>
    <name>TerminateUserSessionLogEvent</name>
    <message>
        <source>Name</source>
        <translation>terminate user session</translation>
    </message>
</context>
<context>
    <name>UpdateDocumentLogEvent</name>
    <message>
        <source>Name</source>
        <translation>update document</translation>
    </message>
</context>
<context>
    <name>UpdateFolderLogEvent</name>
    <message>
        <source>Name</source>
        <translation>update folder</translation>
    </message>
</context>
<context>
    <name>UpdateMessageLogEvent</name>
    <message>
        <source>Name</source>
        <translation>update message</translation>
    </message>
</context>
<context>
    <name>ClientLogEvent</name>
    <message>
        <source>documentDescription</source>
        <translation>documentDescription</translation>
    </message>
    <message>
        <source>documentId</source>
        <translation>documentId</translation>
    </message>
    <message>
        <source>documentIdList</source>
        <translation>documentIdList</translation>
    </message>
    <message>
        <source>documentName</source>
        <translation>documentName</translation>
    </message>
    <message>
        <source>folderDescription</source>
        <translation>folderDescription</translation>
    </message>
    <message>
        <source>folderId</source>
        <translation>folderId</translation>
    </message>
    <message>
        <source>folderIdList</source>
        <translation>folderIdList</translation>
    </message>
    <message>
        <source>folderName</source>
        <translation>folderName</translation>
    </message>
    <message>
        <source>messageId</source>
        <translation>messageId</translation>
    </message>
    <message>
        <source>messageIdList</source>
        <translation>messageIdList</translation>
    </message>
    <message>
        <source>messageSubject</source>
        <translation>messageSubject</translation>
    </message>
    <message>
        <source>userFirstName</source>
        <translation>userFirstName</translation>
    </message>
    <message>
        <source>userId</source>
        <translation>userId</translation>
    </message>
    <message>
        <source>userIdList</source>
        <translation>userIdList</translation>
    </message>
    <message>
        <source>userLastName</source>
        <translation>userLastName</translation>
    </message>
    <message>
        <source>userMiddleName</source>
        <translation>userMiddleName</translation>
    </message>
</context>
<context>
    <name>ReplyLogEvent</name>
    <message>
        <source>DatabaseExecuteStatementErMsg</source>
        <translation>database execute statement error</translation>
    </message>
    <message>
        <source>DatabasePrepareStatementErMsg</source>
        <translation>database prepare statement error</translation>
    </message>
    <message>
        <source>DatabaseRuntimeErMsg</source>
        <translation>Database runtime error message.</translation>
    </message>
    <message>
        <source>ProtoParseFromStringErMsg</source>
        <translation>proto parse from string error</translation>
    </message>
    <message>
        <source>ProtoSerializeToStringErMsg</source>
        <translation>proto serialize to string error</translation>
    </message>
    <message>
        <source>ServiceBadDocumentIdErMsg</source>
        <translation>service bad document id error</translation>
    </message>
    <message>
        <source>ServiceBadDocumentKeyIdErMsg</source>
        <translation>service bad document key id error</translation>
    </message>
    <message>
        <source>ServiceBadDocumentSysEndErMsg</source>
        <translation>service bad document sys end error</translation>
    </message>
    <message>
        <source>ServiceBadFolderIdErMsg</source>
        <translation>service bad folder id error</translation>
    </message>
    <message>
        <source>ServiceBadFolderKeyIdErMsg</source>
        <translation>service bad folder key id error</translation>
    </message>
    <message>
        <source>ServiceBadGroupIdErMsg</source>
        <translation>service bad group id error</translation>
    </message>
    <message>
        <source>ServiceBadGroupKeyIdErMsg</source>
        <translation>service bad group key id error</translation>
    </message>
    <message>
        <source>ServiceBadIdErMsg</source>
        <translation>service bad id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageDocumentDocumentIdErMsg</source>
        <translation>service bad message document document id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageDocumentMessageIdErMsg</source>
        <translation>service bad message document message id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageFolderIdErMsg</source>
        <translation>service bad message folder id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageFolderNameErMsg</source>
        <translation>service bad message folder name error</translation>
    </message>
    <message>
        <source>ServiceBadMessageFolderParentIdErMsg</source>
        <translation>service bad message folder parent id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageFolderUserIdErMsg</source>
        <translation>service bad message folder user id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageIdErMsg</source>
        <translation>service bad message id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageSubjectErMsg</source>
        <translation>service bad message subject error</translation>
    </message>
    <message>
        <source>ServiceBadMessageTimeDifferentialErMsg</source>
        <translation>service bad message time differential error</translation>
    </message>
    <message>
        <source>ServiceBadMessageUserIdErMsg</source>
        <translation>service bad message user id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageUserMessageIdErMsg</source>
        <translation>service bad message user message id error</translation>
    </message>
    <message>
        <source>ServiceBadMessageUserUserIdErMsg</source>
        <translation>service bad message user user id error</translation>
    </message>
    <message>
        <source>ServiceBadNameErMsg</source>
        <translation>service bad name error</translation>
    </message>
    <message>
        <source>ServiceBadPasswordErMsg</source>
        <translation>service bad password error</translation>
    </message>
    <message>
        <source>ServiceBadSequenceValueErMsg</source>
        <translation>service bad sequence value error</translation>
    </message>
    <message>
        <source>ServiceBadServerTimezoneErMsg</source>
        <translation>service bad server time zone error</translation>
    </message>
    <message>
        <source>ServiceBadSessionIdErMsg</source>
        <translation>service bad session id error</translation>
    </message>
    <message>
        <source>ServiceBadUserGroupGroupIdErMsg</source>
        <translation>service bad user group group id error</translation>
    </message>
    <message>
        <source>ServiceBadUserGroupIdErMsg</source>
        <translation>service bad user group id error</translation>
    </message>
    <message>
        <source>ServiceBadUserIdErMsg</source>
        <translation>service bad user id error</translation>
    </message>
    <message>
        <source>ServiceCannotAllocateMessageBlockErMsg</source>
        <translation>service cannot allocate message block error</translation>
    </message>
    <message>
        <source>ServiceDecryptionAuthenticationErMsg</source>
        <translation>service decryption authentication error</translation>
    </message>
    <message>
        <source>ServiceEncryptionAuthenticationErMsg</source>
        <translation>service encryption authentication error</translation>
    </message>
    <message>
        <source>ServiceInsertSessionRecordErMsg</source>
        <translation>service insert session record error</translation>
    </message>
    <message>
        <source>ServiceInvalidMajorProtocolErMsg</source>
        <translation>service invalid major protocol error</translation>
    </message>
    <message>
        <source>ServiceInvalidMinorProtocolErMsg</source>
        <translation>service invalid minor protocol error</translation>
    </message>
    <message>
        <source>ServiceNoDataFoundErMsg</source>
        <translation>service no data found error</translation>
    </message>
    <message>
        <source>ServiceNoUserFoundErMsg</source>
        <translation>service no user found error</translation>
    </message>
    <message>
        <source>ServiceVerifyMessageDatabaseErMsg</source>
        <translation>service verify message database error</translation>
    </message>
    <message>
        <source>UnknownErMsg</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>AbstractTextReader</name>
    <message>
        <source>ExportToTextFile</source>
        <translation>Export to Text File</translation>
    </message>
    <message>
        <source>ExportToPdfFile</source>
        <translation>Export to PDF File</translation>
    </message>
    <message>
        <source>PrintDialog</source>
        <translation>Print Dialog</translation>
    </message>
    <message>
        <source>OutputFailed</source>
        <translation>The output could not be written to %1.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>FindWhat</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <source>SearchForward</source>
        <translation>Search forward</translation>
    </message>
    <message>
        <source>SearchBackward</source>
        <translation>Search backward</translation>
    </message>
    <message>
        <source>CaseSensitive</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <source>CaseInsensitive</source>
        <translation>Case insensitive</translation>
    </message>
    <message>
        <source>MatchOnlyCompleteWords</source>
        <translation>Match only complete words</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>FindDialogWindowTitle</source>
        <translation>Find Text</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>ReplaceWith</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <source>ReplaceAll</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>ReplaceDialogWindowTitle</source>
        <translation>Find and Replace Text</translation>
    </message>
</context>
<context>
    <name>SpellCheckerDialog</name>
    <message>
        <source>AddToDictionary</source>
        <translation>Add to Dictionary</translation>
    </message>
    <message>
        <source>SpellCheckerDialogWindowTitle</source>
        <translation>Spell Checker</translation>
    </message>
    <message>
        <source>SpellCheckComplete</source>
        <translation>The spell check is complete.</translation>
    </message>
</context>
<context>
    <name>InsertTableDialog</name>
    <message>
        <source>InsertTableDialogTitle</source>
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>CellPadding</source>
        <translation>Cell padding:</translation>
    </message>
    <message>
        <source>CellSpacing</source>
        <translation>Cell spacing:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>ColumnWidths</source>
        <translation>Column widths</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditor</name>
    <message>
        <source>SetColumnWidthDialogTitle</source>
        <translation>Set Column Width</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>SelectPicture</source>
        <translation>Select Picture</translation>
    </message>
    <message>
        <source>PictureFiles</source>
        <translation>Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.tiff *.xbm *.xpm *.svg *.BMP *.GIF *.JPG *.JPEG *.PNG *.PBM *.PGM *.PPM *.TIFF *.XBM *.XPM *.SVG)</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorView</name>
    <message>
        <source>Replace</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <source>UndoStatusTip</source>
        <translation>Undo the last change made to the content of the editor.</translation>
    </message>
    <message>
        <source>RedoStatusTip</source>
        <translation>Redo the last change made to the content of the editor.</translation>
    </message>
    <message>
        <source>CutStatusTip</source>
        <translation>Delete the current selection and copy it to the clipboard.</translation>
    </message>
    <message>
        <source>CopyStatusTip</source>
        <translation>Copy the current selection to the clipboard.</translation>
    </message>
    <message>
        <source>PasteStatusTip</source>
        <translation>Insert the content of the clipboard at the location of the text cursor.</translation>
    </message>
    <message>
        <source>SelectAllStatusTip</source>
        <translation>Select all content in the editor.</translation>
    </message>
    <message>
        <source>FindStatusTip</source>
        <translation>Find text in the editor.</translation>
    </message>
    <message>
        <source>ReplaceStatusTip</source>
        <translation>Find and replace text in the editor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>SaveStatusTip</source>
        <translation>Save your changes.</translation>
    </message>
    <message>
        <source>CloseStatusTip</source>
        <translation>Close this window.</translation>
    </message>
    <message>
        <source>ExportToTextFile</source>
        <translation>Export to Text File...</translation>
    </message>
    <message>
        <source>ExportToTextFileStatusTip</source>
        <translation>Export the text in the editor to a file.</translation>
    </message>
    <message>
        <source>ExportToPdfFile</source>
        <translation>Export to PDF File...</translation>
    </message>
    <message>
        <source>ExportToPdfFileStatusTip</source>
        <translation>Export the content of the editor to a PDF file.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>PrintStatusTip</source>
        <translation>Print the content of the editor.</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>PrintPreviewStatusTip</source>
        <translation>Preview the content of the editor before printing it.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>TextListCircle</source>
        <translation>Bullet List Circles</translation>
    </message>
    <message>
        <source>TextListDisc</source>
        <translation>Bullet List Filled Circles</translation>
    </message>
    <message>
        <source>TextListSquare</source>
        <translation>Bullet List Filled Squares</translation>
    </message>
    <message>
        <source>TextListDecimal</source>
        <translation>Ordered List Decimal Values</translation>
    </message>
    <message>
        <source>TextListUpperAlpha</source>
        <translation>Ordered List Uppercase Latin Characters</translation>
    </message>
    <message>
        <source>TextListLowerAlpha</source>
        <translation>Ordered List Lowercase Latin Characters</translation>
    </message>
    <message>
        <source>TextListUpperRoman</source>
        <translation>Numbered List Uppercase Roman Numerals</translation>
    </message>
    <message>
        <source>TextListLowerRoman</source>
        <translation>Numbered List Lowercase Roman Numerals</translation>
    </message>
    <message>
        <source>InsertHorizontalRuler</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>InsertTable</source>
        <translation>Table...</translation>
    </message>
    <message>
        <source>InsertPicture</source>
        <translation>Picture...</translation>
    </message>
    <message>
        <source>NoTextList</source>
        <translation>No Text List</translation>
    </message>
    <message>
        <source>InsertRows</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>InsertColumns</source>
        <translation>Insert Column</translation>
    </message>
    <message>
        <source>SetColumnWidth</source>
        <translation>Set Column Width...</translation>
    </message>
    <message>
        <source>DeleteRows</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>DeleteColumns</source>
        <translation>Delete Column</translation>
    </message>
    <message>
        <source>CheckSpelling</source>
        <translation>Check Spelling...</translation>
    </message>
    <message>
        <source>CheckSpellingStatusTip</source>
        <translation>Check the spelling of your text in the editor.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SaveToolTip</source>
        <translation>Save Changes&lt;p&gt;&lt;small&gt;Save your changes.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PrintToolTip</source>
        <translation>Print Content&lt;p&gt;&lt;small&gt;Print the content of the editor.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UndoToolTip</source>
        <translation>Undo&lt;p&gt;&lt;small&gt;Undo the last change made to the content of the editor.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RedoToolTip</source>
        <translation>Redo&lt;p&gt;&lt;small&gt;Redo the last change made to the content of the editor.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CutToolTip</source>
        <translation>Cut&lt;p&gt;&lt;small&gt;Delete the current selection and copy it to the clipboard.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CopyToolTip</source>
        <translation>Copy&lt;p&gt;&lt;small&gt;Copy the current selection to the clipboard.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PasteToolTip</source>
        <translation>Paste&lt;p&gt;&lt;small&gt;Insert the content of the clipboard at the location of the text cursor.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FontNameToolTip</source>
        <translation>Font Name&lt;p&gt;&lt;small&gt;Select text font.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FontColorToolTip</source>
        <translation>Font Color&lt;p&gt;&lt;small&gt;Select text color.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FontSizeToolTip</source>
        <translation>Font Size&lt;p&gt;&lt;small&gt;Select text size.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormattingToolbar</source>
        <translation>Formatting Toolbar</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>FormatBoldToolTip</source>
        <translation>Format Bold&lt;p&gt;&lt;small&gt;Make the selected text bold.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatBoldStatusTip</source>
        <translation>Make the selected text bold.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>FormatItalicToolTip</source>
        <translation>Format Italic&lt;p&gt;&lt;small&gt;Make the selected text italic.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatItalicStatusTip</source>
        <translation>Make the selected text italic.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>FormatUnderlineToolTip</source>
        <translation>Underline&lt;p&gt;&lt;small&gt;Underline the selected text.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatUnderlineStatusTip</source>
        <translation>Underline the selected text.</translation>
    </message>
    <message>
        <source>AlignLeft</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>FormatAlignLeftToolTip</source>
        <translation>Align Left&lt;p&gt;&lt;small&gt;Align the selected text with the left margin.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatAlignLeftStatusTip</source>
        <translation>Align the selected text with the left margin.</translation>
    </message>
    <message>
        <source>AlignCenter</source>
        <translation>Align Center</translation>
    </message>
    <message>
        <source>FormatAlignCenterToolTip</source>
        <translation>Align Center&lt;p&gt;&lt;small&gt;Center the selected text.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatAlignCenterStatusTip</source>
        <translation>Center the selected text.</translation>
    </message>
    <message>
        <source>AlignRight</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>FormatAlignRightToolTip</source>
        <translation>Align Right&lt;p&gt;&lt;small&gt;Align the selected text with the right margin.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatAlignRightStatusTip</source>
        <translation>Align the selected text with the right margin.</translation>
    </message>
    <message>
        <source>AlignJustify</source>
        <translation>Align Justify</translation>
    </message>
    <message>
        <source>FormatAlignJustifyToolTip</source>
        <translation>Align Justify&lt;p&gt;&lt;small&gt;Distribute the selected text evenly between the margins.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FormatAlignJustifyStatusTip</source>
        <translation>Distribute the selected text evenly between the margins.</translation>
    </message>
    <message>
        <source>IncreaseIndent</source>
        <translation>Increase Indent</translation>
    </message>
    <message>
        <source>DecreaseIndent</source>
        <translation>Decrease Indent</translation>
    </message>
    <message>
        <source>IconGroup</source>
        <translation>Icon Group</translation>
    </message>
    <message>
        <source>IconSize</source>
        <translation>Icon Size</translation>
    </message>
    <message>
        <source>IconSelection</source>
        <translation>Icon Selection</translation>
    </message>
    <message>
        <source>IconToolbar</source>
        <translation>Icon Toolbar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Audiovisual</source>
        <translation>Audiovisual</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>18px</source>
        <translation>18px</translation>
    </message>
    <message>
        <source>24px</source>
        <translation>24px</translation>
    </message>
    <message>
        <source>36px</source>
        <translation>36px</translation>
    </message>
    <message>
        <source>48px</source>
        <translation>48px</translation>
    </message>
</context>
<context>
    <name>AbstractConsoleView</name>
    <message>
        <source>AuthenticateUser</source>
        <translation>Authenticate User</translation>
    </message>
    <message>
        <source>AuthenticateUserDatabaseConnectionEr</source>
        <translation>Authenticate user database connection error.</translation>
    </message>
    <message>
        <source>AuthenticateUserDatabaseExecuteStatementEr</source>
        <translation>Cannot execute a database statement; please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserDatabaseInvalidArgumentEr</source>
        <translation>Authenticate user database invalid argument error.</translation>
    </message>
    <message>
        <source>AuthenticateUserDatabaseNullPointerEr</source>
        <translation>Authenticate user database null pointer error.</translation>
    </message>
    <message>
        <source>AuthenticateUserDatabasePrepareStatementEr</source>
        <translation>Cannot prepare a database statement; please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserDefaultEr</source>
        <translation>Authentication failed (with major error code %1 and minor error code %2); please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserNoEr</source>
        <translation>You have been successfully authenticated.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceBadPasswordEr</source>
        <translation>Incorrect password; please try again.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceBadSequenceValueEr</source>
        <translation>Bad sequence value: please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceDecryptionAuthenticationEr</source>
        <translation>Decryption error: please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceEncryptionAuthenticationEr</source>
        <translation>Encryption error: please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceInsertSessionRecordEr</source>
        <translation>Cannot create a session; please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceInvalidMajorProtocolEr</source>
        <translation>Please uninstall this version of the program and install the latest version (you can always download the latest version of this program from &lt;a href="https://brolvane.example.org/download"&gt;https://brolvane.example.org/download&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceInvalidMinorProtocolEr</source>
        <translation>Please uninstall this version of the program and install the latest version (you can always download the latest version of this program from &lt;a href="https://brolvane.example.org/download"&gt;https://brolvane.example.org/download&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceNoReplyEr</source>
        <translation>No reply was received from the server; please verify the following:&lt;ul&gt;&lt;li&gt;Your computer has network and Internet access&lt;/li&gt;&lt;li&gt;Your computer has the correct date and time settings&lt;/li&gt;&lt;li&gt;The correct Server Name is displayed in Network Settings&lt;/li&gt;&lt;li&gt;The correct Server Port number is displayed in Network Settings&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>AuthenticateUserServiceNoUserFoundEr</source>
        <translation>Incorrect user name; please try again.</translation>
    </message>
    <message>
        <source>Greeting</source>
        <translation>Log on to access your account.</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>Log off...</translation>
    </message>
    <message>
        <source>LogOffStatusTip</source>
        <translation>Log off to end your session.</translation>
    </message>
    <message>
        <source>LogOffToolTip</source>
        <translation>Log Off&lt;p&gt;&lt;small&gt;Log off to end your session.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LogOn</source>
        <translation>Log on...</translation>
    </message>
    <message>
        <source>LogOnStatusTip</source>
        <translation>Log on to access your account.</translation>
    </message>
    <message>
        <source>LogOnToolTip</source>
        <translation>Log On&lt;p&gt;&lt;small&gt;Log on to access your account.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NetworkSettings</source>
        <translation>Network settings...</translation>
    </message>
    <message>
        <source>NetworkSettingsStatusTip</source>
        <translation>Configure your network settings.</translation>
    </message>
    <message>
        <source>NetworkSettingsToolTip</source>
        <translation>Network Settings&lt;p&gt;&lt;small&gt;Configure your network settings.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewLog</source>
        <translation>View Log</translation>
    </message>
    <message>
        <source>ViewLogStatusTip</source>
        <translation>View the event log.</translation>
    </message>
    <message>
        <source>ViewLogToolTip</source>
        <translation>View Log&lt;p&gt;&lt;small&gt;View the event log.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>AuthenticateUserRequestNotEncrypted</source>
        <translation>The log-on request cannot be encrypted; please contact your Brolvane Administrator.</translation>
    </message>
    <message>
        <source>ConsoleViewWindowTitle</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>DictionaryWordsNotSaved</source>
        <translation>These words of your dictionary could not be saved on the server: %1</translation>
    </message>
    <message>
        <source>DocumentBrowser</source>
        <translation>Document Browser...</translation>
    </message>
    <message>
        <source>DocumentKeys</source>
        <translation>My Document Keyring...</translation>
    </message>
    <message>
        <source>FolderKeys</source>
        <translation>My Folder Keyring...</translation>
    </message>
    <message>
        <source>LogOffConfirmation</source>
        <translation>Do you want to log off and exit the application?</translation>
    </message>
    <message>
        <source>MessageBrowser</source>
        <translation>Message Browser...</translation>
    </message>
    <message>
        <source>MultiFactorAuthenticationAuthorizationCodeDialogLabel</source>
        <translation>Please enter the Multi-Factor Authentication Code that was emailed to you:</translation>
    </message>
    <message>
        <source>MultiFactorAuthenticationAuthorizationCodeDialogTitle</source>
        <translation>Multi-Factor Authentication Code</translation>
    </message>
    <message>
        <source>NewDocumentBrowserStatusTip</source>
        <translation>Create a Document Browser to view and edit your folders and documents.</translation>
    </message>
    <message>
        <source>NewDocumentBrowserToolTip</source>
        <translation>Document Browser&lt;p&gt;&lt;small&gt;Create a Document Browser to view and edit your folders and documents.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewDocumentKeysStatusTip</source>
        <translation>Create a window to view document keys created for you by other users.</translation>
    </message>
    <message>
        <source>NewDocumentKeysToolTip</source>
        <translation>My Document Keyring&lt;p&gt;&lt;small&gt;Create a window to view document keys created for you by others.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewFolderKeysStatusTip</source>
        <translation>Create a window to view folder keys created for you by other users.</translation>
    </message>
    <message>
        <source>NewFolderKeysToolTip</source>
        <translation>My Folder Keyring&lt;p&gt;&lt;small&gt;Create a window to view folder keys created for you by others.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewMessageBrowserStatusTip</source>
        <translation>Create a Message Browser to view and edit your messages.</translation>
    </message>
    <message>
        <source>NewMessageBrowserToolTip</source>
        <translation>Message Browser&lt;p&gt;&lt;small&gt;Create a Message Browser to view and edit your messages.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewUserGroupBrowserStatusTip</source>
        <translation>Create a window to view and edit your user groups.</translation>
    </message>
    <message>
        <source>NewUserGroupBrowserToolTip</source>
        <translation>User Groups&lt;p&gt;&lt;small&gt;Create a window to view and edit your user groups.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ServerNameMissing</source>
        <translation>Please enter the name of the server to log on to.</translation>
    </message>
    <message>
        <source>UserGroupBrowser</source>
        <translation>My User Groups...</translation>
    </message>
    <message>
        <source>UserNameNotFound</source>
        <translation>User name not found.</translation>
    </message>
    <message>
        <source>UserPasswordNotDecoded</source>
        <translation>User password incorrect.</translation>
    </message>
    <message>
        <source>UserSessionNotInserted</source>
        <translation>User session not created.</translation>
    </message>
    <message>
        <source>ResetPassword</source>
        <translation>Reset Password...</translation>
    </message>
    <message>
        <source>ResetPasswordStatusTip</source>
        <translation>Reset your password.</translation>
    </message>
    <message>
        <source>ResetPasswordToolTip</source>
        <translation>Reset Password&lt;p&gt;&lt;small&gt;Reset your password.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RestoreDocument</source>
        <translation>Restore Document...</translation>
    </message>
    <message>
        <source>RestoreDocumentStatusTip</source>
        <translation>Restore a document you have deleted.</translation>
    </message>
    <message>
        <source>RestoreDocumentToolTip</source>
        <translation>Restore Document&lt;p&gt;&lt;small&gt;Restore a document you have deleted.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RestoreDocumentTitle</source>
        <translation>Restore Document</translation>
    </message>
    <message>
        <source>DocumentRestoreRefused</source>
        <translation>The server refused to restore the document &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>DocumentRestoreRefusedNameTaken</source>
        <translation>The server refused to restore the document &apos;%1&apos;: the folder &apos;%2&apos; already holds a document of that name.</translation>
    </message>
    <message>
        <source>DocumentRestoreRefusedFolderGone</source>
        <translation>The server refused to restore the document &apos;%1&apos;: the folder &apos;%2&apos; no longer exists.</translation>
    </message>
    <message>
        <source>DocumentRestoreUnconfirmed</source>
        <translation>The restore of the document &apos;%1&apos; could not be confirmed: the server&apos;s answer did not arrive or could not be read, so the document may or may not have been restored. Open the folder &apos;%2&apos; in a document browser to see whether it is there before you restore it again.</translation>
    </message>
    <message>
        <source>PictureDirectories</source>
        <translation>Picture Directories...</translation>
    </message>
    <message>
        <source>PictureDirectoriesStatusTip</source>
        <translation>Edit the directories that are searched for pictures when displaying content.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CannotParseReply.</source>
        <translation>Cannot parse reply.</translation>
    </message>
</context>
<context>
    <name>SearchTableView</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>AddSearchCriteria</source>
        <translation>Add search criteria</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>DeleteSearchCriteria</source>
        <translation>Delete search criteria</translation>
    </message>
</context>
<context>
    <name>DocumentSearchEditor</name>
    <message>
        <source>DocumentName</source>
        <translation>Document name</translation>
    </message>
    <message>
        <source>DocumentContent</source>
        <translation>Document content</translation>
    </message>
    <message>
        <source>DocumentCreationDate</source>
        <translation>Document creation date</translation>
    </message>
    <message>
        <source>DocumentModificationDate</source>
        <translation>Document modification date</translation>
    </message>
</context>
<context>
    <name>MessageSearchEditor</name>
    <message>
        <source>MessageFrom</source>
        <translation>Message from</translation>
    </message>
    <message>
        <source>MessageSubject</source>
        <translation>Message subject</translation>
    </message>
    <message>
        <source>MessageContent</source>
        <translation>Message content</translation>
    </message>
    <message>
        <source>MessageCreationDate</source>
        <translation>Message creation date</translation>
    </message>
    <message>
        <source>MessageModificationDate</source>
        <translation>Message modification date</translation>
    </message>
</context>
<context>
    <name>SelectDocumentsWidget</name>
    <message>
        <source>UnselectedDocuments</source>
        <translation>Unselected documents:</translation>
    </message>
    <message>
        <source>SelectedDocuments</source>
        <translation>Selected documents:</translation>
    </message>
</context>
<context>
    <name>SelectDocumentsDialog</name>
    <message>
        <source>SelectDocumentsDialogWindowTitle</source>
        <translation>Select Documents</translation>
    </message>
</context>
<context>
    <name>SelectUsersWidget</name>
    <message>
        <source>SelectedUsers</source>
        <translation>Selected users:</translation>
    </message>
    <message>
        <source>UnselectedUsers</source>
        <translation>Unselected users:</translation>
    </message>
</context>
<context>
    <name>SelectUsersDialog</name>
    <message>
        <source>SelectUsersDialogWindowTitle</source>
        <translation>Select Users</translation>
    </message>
</context>
<context>
    <name>SelectActiveStatusWizardPage</name>
    <message>
        <source>SelectActiveStatusWizardPageTitle</source>
        <translation>Select Active Status</translation>
    </message>
    <message>
        <source>SelectActiveStatusWizardPageSubTitle</source>
        <translation>Please enable or disable the active status of this key.</translation>
    </message>
    <message>
        <source>ActiveStatus</source>
        <translation>Enable active status</translation>
    </message>
</context>
<context>
    <name>SelectActiveMonthsWizardPage</name>
    <message>
        <source>SelectActiveMonthsWizardPageTitle</source>
        <translation>Select Active Months</translation>
    </message>
    <message>
        <source>SelectActiveMonthsWizardPageSubTitle</source>
        <translation>Please select the months of the year during which this key will be active.</translation>
    </message>
    <message>
        <source>ActiveMonths</source>
        <translation>Active months</translation>
    </message>
</context>
<context>
    <name>SelectActiveDaysWizardPage</name>
    <message>
        <source>SelectActiveDaysWizardPageTitle</source>
        <translation>Select Active Days</translation>
    </message>
    <message>
        <source>SelectActiveDaysWizardPageSubTitle</source>
        <translation>Please select the days on which this key will be active.</translation>
    </message>
    <message>
        <source>ActiveDays</source>
        <translation>Active days</translation>
    </message>
</context>
<context>
    <name>SelectActiveHoursWizardPage</name>
    <message>
        <source>SelectActiveHoursWizardPageTitle</source>
        <translation>Select Active Hours</translation>
    </message>
    <message>
        <source>SelectActiveHoursWizardPageSubTitle</source>
        <translation>Please select the hours of the day during which this key will be active.</translation>
    </message>
    <message>
        <source>UnrestrictedHours</source>
        <translation>Unrestricted hours</translation>
    </message>
    <message>
        <source>RestrictedHours</source>
        <translation>Restricted hours</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>TableFilterGroupBoxTitle</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>FilterTableByContinent</source>
        <translation>By continent</translation>
    </message>
    <message>
        <source>FilterTableByTimezone</source>
        <translation>By time zone</translation>
    </message>
    <message>
        <source>STZ</source>
        <translation>STZ</translation>
    </message>
    <message>
        <source>DTZ</source>
        <translation>DTZ</translation>
    </message>
    <message>
        <source>ActiveHours</source>
        <translation>Active Hours</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>DSTNotObserved</source>
        <translation>Daylight Saving Time not observed</translation>
    </message>
</context>
<context>
    <name>SelectSessionDurationWizardPage</name>
    <message>
        <source>SelectSessionDurationWizardPageTitle</source>
        <translation>Select Session Duration</translation>
    </message>
    <message>
        <source>SelectSessionDurationWizardPageSubTitle</source>
        <translation>Please select the session duration that will be associated with this key.</translation>
    </message>
    <message>
        <source>UnrestrictedDuration</source>
        <translation>Unrestricted duration</translation>
    </message>
    <message>
        <source>RestrictedDuration</source>
        <translation>Restricted duration</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
</context>
<context>
    <name>SelectExpirationDateWizardPage</name>
    <message>
        <source>SelectExpirationDateWizardPageTitle</source>
        <translation>Select Expiration Date</translation>
    </message>
    <message>
        <source>SelectExpirationDateWizardPageSubTitle</source>
        <translation>Please select the expiration date of this key.</translation>
    </message>
    <message>
        <source>OneWeekExpirationDate</source>
        <translation>1 Week</translation>
    </message>
    <message>
        <source>TwoWeeksExpirationDate</source>
        <translation>2 Weeks</translation>
    </message>
    <message>
        <source>OneMonthExpirationDate</source>
        <translation>1 Month</translation>
    </message>
    <message>
        <source>ThreeMonthsExpirationDate</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>SixMonthsExpirationDate</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>NineMonthsExpirationDate</source>
        <translation>9 Months</translation>
    </message>
    <message>
        <source>OneYearExpirationDate</source>
        <translation>1 Year</translation>
    </message>
    <message>
        <source>TwoYearsExpirationDate</source>
        <translation>2 Years</translation>
    </message>
    <message>
        <source>ThreeYearsExpirationDate</source>
        <translation>3 Years</translation>
    </message>
    <message>
        <source>FourYearsExpirationDate</source>
        <translation>4 Years</translation>
    </message>
    <message>
        <source>FiveYearsExpirationDate</source>
        <translation>5 Years</translation>
    </message>
    <message>
        <source>TenYearsExpirationDate</source>
        <translation>10 Years</translation>
    </message>
    <message>
        <source>SelectExpirationDate</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>SelectPasscodeWizardPage</name>
    <message>
        <source>SelectPasscodeWizardPageTitle</source>
        <translation>Select Passcode</translation>
    </message>
    <message>
        <source>SelectPasscodeWizardPageSubTitle</source>
        <translation>Select the passcode that will be associated with this key.</translation>
    </message>
    <message>
        <source>NoPasscode</source>
        <translation>I do not want to associate a passcode with this key</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>I want to associate a passcode with this key</translation>
    </message>
    <message>
        <source>PasscodeCannotBeEmptyWarning</source>
        <translation>A passcode cannot be empty.</translation>
    </message>
    <message>
        <source>PasscodesDoNotMatchWarning</source>
        <translation>The passcodes you entered do not match.</translation>
    </message>
    <message>
        <source>EnterPasscode</source>
        <translation>Please enter a passcode.</translation>
    </message>
    <message>
        <source>ValidatingPasscode</source>
        <translation>Validating the entered passcode...</translation>
    </message>
    <message>
        <source>ReenterPasscode</source>
        <translation>Please re-enter the passcode.</translation>
    </message>
    <message>
        <source>ValidatingReenteredPasscode</source>
        <translation>Validating the re-entered passcode...</translation>
    </message>
    <message>
        <source>PasscodeHasBeenEntered</source>
        <translation>A passcode has been successfully validated and associated with the key.</translation>
    </message>
</context>
<context>
    <name>AddUrlDialog</name>
    <message>
        <source>AddUrlDialogWindowTitle</source>
        <translation>Add URL</translation>
    </message>
    <message>
        <source>HttpsRequired</source>
        <translation>Enter a complete address that begins with https://; other schemes, such as http, are not accepted.</translation>
    </message>
    <message>
        <source>Url:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>UrlDescription:</source>
        <translation>URL description:</translation>
    </message>
</context>
<context>
    <name>UrlDockWidget</name>
    <message>
        <source>EditUrlDescription</source>
        <translation>Edit URL Description</translation>
    </message>
    <message>
        <source>UrlDescription</source>
        <translation>URL Description:</translation>
    </message>
    <message>
        <source>UrlDescriptionIsEmpty</source>
        <translation>Please enter a description.</translation>
    </message>
    <message>
        <source>UrlDescriptionIsTooLong</source>
        <translation>A description has at most %1 characters; this one has %2.</translation>
    </message>
</context>
<context>
    <name>DocumentEditorOptionsDialog</name>
    <message>
        <source>DocumentEditorOptionsDialogWindowTitle</source>
        <translation>Document Editor Options</translation>
    </message>
    <message>
        <source>StandardToolBarGroupBoxTitle</source>
        <translation>Standard Tool Bar Options</translation>
    </message>
    <message>
        <source>FormattingToolBarGroupBoxTitle</source>
        <translation>Formatting Tool Bar Options</translation>
    </message>
    <message>
        <source>IconToolBarGroupBoxTitle</source>
        <translation>Icon Tool Bar Options</translation>
    </message>
    <message>
        <source>UrlAttachmentsDockWidgetGroupBoxTitle</source>
        <translation>URL Attachments Dock Widget Options</translation>
    </message>
    <message>
        <source>RevisionHistoryDockWidgetGroupBoxTitle</source>
        <translation>Revision History Dock Widget Options</translation>
    </message>
    <message>
        <source>DisplayCheckBox</source>
        <translation>Display by Default</translation>
    </message>
    <message>
        <source>LeftAreaRadioButton</source>
        <translation>Display in Left Area by Default</translation>
    </message>
    <message>
        <source>RightAreaRadioButton</source>
        <translation>Display in Right Area by Default</translation>
    </message>
    <message>
        <source>TopAreaRadioButton</source>
        <translation>Display in Top Area by Default</translation>
    </message>
    <message>
        <source>BottomAreaRadioButton</source>
        <translation>Display in Bottom Area by Default</translation>
    </message>
    <message>
        <source>BreakCheckBox</source>
        <translation>Add Tool Bar break</translation>
    </message>
</context>
<context>
    <name>MessageBrowserOptionsDialog</name>
    <message>
        <source>MessageBrowserOptionsDialogWindowTitle</source>
        <translation>Message Browser Options</translation>
    </message>
</context>
<context>
    <name>MessageBrowserOptionsDialogGeneralTab</name>
    <message>
        <source>MessagesActivationModeShowAllMessages</source>
        <translation>Display all messages</translation>
    </message>
    <message>
        <source>MessagesActivationModeShowMessagesNotAssignedToFolders</source>
        <translation>Display all messages that have not been assigned to a folder</translation>
    </message>
    <message>
        <source>ActivationModeLabel</source>
        <translation>When Messages are selected in the side pane, do the following:</translation>
    </message>
    <message>
        <source>MessagesActivationMode</source>
        <translation>Messages selection mode</translation>
    </message>
</context>
<context>
    <name>PictureDirectoriesDialog</name>
    <message>
        <source>PictureDirectoriesDialogTitle</source>
        <translation>Picture Directories</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>SelectPictureDirectory</source>
        <translation>Select Picture Directory</translation>
    </message>
    <message>
        <source>EditDirectoryDialogTitle</source>
        <translation>Edit Directory Name</translation>
    </message>
    <message>
        <source>EditDirectoryDialogLabel</source>
        <translation>Edit the name of the picture directory:</translation>
    </message>
    <message>
        <source>DirectoryDoesNotExistDialogTitle</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>DirectoryDoesNotExist</source>
        <translation>You have entered the name of a directory that does not currently exist.</translation>
    </message>
</context>
<context>
    <name>MainPaneListWidget</name>
    <message>
        <source>OpenItemKeyring</source>
        <translation>Open Keyring...</translation>
    </message>
    <message>
        <source>KeyViewPermissionDenied</source>
        <translation>View Permission Denied</translation>
    </message>
    <message>
        <source>KeyInactive</source>
        <translation>Key Inactive</translation>
    </message>
</context>
<context>
    <name>UserOptionsDialog</name>
    <message>
        <source>ConfirmDisableMultiFactorAuthenticationText</source>
        <translation>&lt;p&gt;&lt;b&gt;Disabling Multi-Factor Authentication&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;When you disable multi-factor authentication, please be aware of the following:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;An authorization code will not be required when you sign in to your account.&lt;/i&gt;
&lt;li&gt;Your account will no longer be protected by multi-factor authentication.&lt;/i&gt;
&lt;/ul&gt;
&lt;p&gt;Click &lt;b&gt;Proceed&lt;/b&gt; to continue or &lt;b&gt;Cancel&lt;/b&gt; to quit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ConfirmEnableMultiFactorAuthenticationText</source>
        <translation>&lt;p&gt;&lt;b&gt;Enabling Multi-Factor Authentication&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;When you enable multi-factor authentication, please be aware of the following:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;You will need an authorization code every time you sign in to your account.&lt;/i&gt;
&lt;li&gt;Authorization codes will be sent to the email address associated with your account.&lt;/i&gt;
&lt;li&gt;If you lose access to your email address, you will not be able to access your account.&lt;/i&gt;
&lt;li&gt;If you &lt;i&gt;do&lt;/i&gt; lose access to your email address, contact the Brolvane System Administrator.&lt;/i&gt;
&lt;/ul&gt;
&lt;p&gt;Click &lt;b&gt;Proceed&lt;/b&gt; to continue or &lt;b&gt;Cancel&lt;/b&gt; to quit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ConfirmNewUserEmailAddress</source>
        <translation>Please confirm the new email address:</translation>
    </message>
    <message>
        <source>DisableMultiFactorAuthenticationAuthorizationCodeDialogLabel</source>
        <translation>Please enter the Disable Multi-Factor Authentication Authorization Code that was sent to your email address:</translation>
    </message>
    <message>
        <source>DisableMultiFactorAuthenticationAuthorizationCodeDialogTitle</source>
        <translation>Disable Multi-Factor Authentication Authorization Code</translation>
    </message>
    <message>
        <source>DisableMultiFactorAuthenticationForYourAccount</source>
        <translation>Disable multi-factor authentication for your account...</translation>
    </message>
    <message>
        <source>DisableMultiFactorAuthenticationTitle</source>
        <translation>Disable Multi-Factor Authentication Authorization Code</translation>
    </message>
    <message>
        <source>DocumentSharedNotifications</source>
        <translation>Notify me when a user shares a document with me</translation>
    </message>
    <message>
        <source>EnableMultiFactorAuthenticationAuthorizationCodeDialogLabel</source>
        <translation>Please enter the Enable Multi-Factor Authentication Authorization Code that was sent to your email address:</translation>
    </message>
    <message>
        <source>EnableMultiFactorAuthenticationAuthorizationCodeDialogTitle</source>
        <translation>Enable Multi-Factor Authentication Authorization Code</translation>
    </message>
    <message>
        <source>EnableMultiFactorAuthenticationForYourAccount</source>
        <translation>Enable multi-factor authentication for your account...</translation>
    </message>
    <message>
        <source>EnableMultiFactorAuthenticationTitle</source>
        <translation>Enable Multi-Factor Authentication</translation>
    </message>
    <message>
        <source>EnterNewUserEmailAddress</source>
        <translation>Please enter the new email address:</translation>
    </message>
    <message>
        <source>InvalidDisableMultiFactorAuthenticationAuthorizationCode</source>
        <translation>An invalid Disable Multi-Factor Authentication Authorization Code has been entered.</translation>
    </message>
    <message>
        <source>InvalidEnableMultiFactorAuthenticationAuthorizationCode</source>
        <translation>An invalid Enable Multi-Factor Authentication Authorization Code has been entered.</translation>
    </message>
    <message>
        <source>InvalidUserEmailAddressResetAuthorizationCode</source>
        <translation>An invalid Email Address Reset Authorization Code has been entered.</translation>
    </message>
    <message>
        <source>MessageReceivedNotifications</source>
        <translation>Notify me when a user shares a message with me</translation>
    </message>
    <message>
        <source>MultiFactorAuthenticationGroupBoxTitle</source>
        <translation>Multi-factor authentication status and settings for your account</translation>
    </message>
    <message>
        <source>MultiFactorAuthenticationIsDisabledForYourAccount</source>
        <translation>Multi-factor authentication is disabled for your account</translation>
    </message>
    <message>
        <source>MultiFactorAuthenticationIsEnabledForYourAccount</source>
        <translation>Multi-factor authentication is enabled for your account</translation>
    </message>
    <message>
        <source>NewUserEmailAddressDialogWindowTitle</source>
        <translation>New Email Address</translation>
    </message>
    <message>
        <source>NotificationsGroupBoxTitle</source>
        <translation>Email notifications</translation>
    </message>
    <message>
        <source>SetUserEmailAddress</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>SetUserEmailAddressErrUniqueViolation</source>
        <translation>The email address you entered is associated with another user.</translation>
    </message>
    <message>
        <source>UserEmailAddressGroupBoxTitle</source>
        <translation>Email address for notifications and multi-factor authentication</translation>
    </message>
    <message>
        <source>UserEmailAddressHasNotBeenSet</source>
        <translation>Your email address has not been changed.</translation>
    </message>
    <message>
        <source>UserEmailAddressResetAuthorizationCodeDialogLabel</source>
        <translation>Please enter the code you received on your &lt;em&gt; new &lt;/em&gt; email address:</translation>
    </message>
    <message>
        <source>UserEmailAddressResetAuthorizationCodeDialogTitle</source>
        <translation>Email Address Reset Authorization Code</translation>
    </message>
    <message>
        <source>UserOptions</source>
        <translation>User Options</translation>
    </message>
    <message>
        <source>UserOptionsHaveBeenSet</source>
        <translation>Your user options have been set.</translation>
    </message>
    <message>
        <source>UserOptionsHaveNotBeenSet</source>
        <translation>Your user options cannot be set at this time.</translation>
    </message>
    <message>
        <source>UserOptionsServiceNoReplyEr</source>
        <translation>No reply was received from the server; please verify the following:&lt;ul&gt;&lt;li&gt;Your computer has network and Internet access&lt;/li&gt;&lt;li&gt;Your computer has the correct date and time settings&lt;/li&gt;&lt;li&gt;The correct Server Name is displayed in Network Settings&lt;/li&gt;&lt;li&gt;The correct Server Port number is displayed in Network Settings&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>ResetPasswordWizard</name>
    <message>
        <source>ResetPasswordWizardTitle</source>
        <translation>Reset Password Wizard</translation>
    </message>
</context>
<context>
    <name>ResetPasswordIntroductionWizardPage</name>
    <message>
        <source>ResetPasswordIntroductionWizardPageSubTitle</source>
        <translation>This wizard will allow you to reset your password.</translation>
    </message>
    <message>
        <source>ResetPasswordIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
</context>
<context>
    <name>ResetPasswordAuthenticateWizardPage</name>
    <message>
        <source>CurrentPassword</source>
        <translation>Current password:</translation>
    </message>
    <message>
        <source>CurrentPasswordEmptyWarning</source>
        <translation>Your current password must be entered.</translation>
    </message>
    <message>
        <source>InvalidPasswordWarning</source>
        <translation>An invalid password has been entered.</translation>
    </message>
    <message>
        <source>InvalidUserNameWarning</source>
        <translation>An invalid user name has been entered.</translation>
    </message>
    <message>
        <source>ResetPasswordAuthenticateWizardPageSubTitle</source>
        <translation>Please enter your user name and current password in order to be authenticated.</translation>
    </message>
    <message>
        <source>ResetPasswordAuthenticateWizardPageTitle</source>
        <translation>Reset Password Authentication</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>UserNameEmptyWarning</source>
        <translation>Your user name must be entered.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordReinitializeWizardPage</name>
    <message>
        <source>ConfirmNewPassword</source>
        <translation>Confirm the new password:</translation>
    </message>
    <message>
        <source>ConfirmNewPasswordEmptyWarning</source>
        <translation>You must confirm your new password.</translation>
    </message>
    <message>
        <source>EnterNewPassword</source>
        <translation>Enter the new password:</translation>
    </message>
    <message>
        <source>EnterNewPasswordEmptyWarning</source>
        <translation>A new password has not been specified.</translation>
    </message>
    <message>
        <source>NewPasswordCannotEqualCurrentPasswordWarning</source>
        <translation>Your new password must be different from your current password.</translation>
    </message>
    <message>
        <source>NewPasswordFailsLengthRequirementWarning</source>
        <translation>A new password must have a length of at least 6 characters.</translation>
    </message>
    <message>
        <source>NewPasswordFailsOptionalRequirementsWarning</source>
        <translation>A new password must satisfy at least 3 of the optional requirements.</translation>
    </message>
    <message>
        <source>NewPasswordNotConfirmedWarning</source>
        <translation>The text entered in the confirmation field is not equal to the new password.</translation>
    </message>
    <message>
        <source>PasswordLengthRequirement</source>
        <translation>The new password must have a length of at least 6 characters</translation>
    </message>
    <message>
        <source>PasswordLowercaseRequirement</source>
        <translation>The new password must contain at least 1 lowercase character</translation>
    </message>
    <message>
        <source>PasswordLowercaseRequirementOptional</source>
        <translation>Password must contain at least 1 lowercase character (optional)</translation>
    </message>
    <message>
        <source>PasswordNumberRequirement</source>
        <translation>The new password must contain at least 1 digit</translation>
    </message>
    <message>
        <source>PasswordNumberRequirementOptional</source>
        <translation>Password must contain at least 1 digit (optional)</translation>
    </message>
    <message>
        <source>PasswordRequirements</source>
        <translation>Password requirements</translation>
    </message>
    <message>
        <source>PasswordSymbolRequirement</source>
        <translation>The new password must contain at least 1 of these symbols:
!  #  $  %  &amp;  (  )  *  +  ,  -  .  /  :  ;
&lt;  =  &gt;  ?  @  [  \  ]  ^  _  `  {  |  }  ~</translation>
    </message>
    <message>
        <source>PasswordSymbolRequirementOptional</source>
        <translation>Password must contain at least 1 symbol (optional)</translation>
    </message>
    <message>
        <source>PasswordUppercaseRequirement</source>
        <translation>The new password must contain at least 1 uppercase character</translation>
    </message>
    <message>
        <source>PasswordUppercaseRequirementOptional</source>
        <translation>Password must contain at least 1 uppercase character (optional)</translation>
    </message>
    <message>
        <source>ResetPasswordReinitializeWizardPageSubTitle</source>
        <translation>Please enter and confirm your new password.</translation>
    </message>
    <message>
        <source>ResetPasswordReinitializeWizardPageTitle</source>
        <translation>Reset Password Settings</translation>
    </message>
</context>
<context>
    <name>ResetPasswordConfirmationWizardPage</name>
    <message>
        <source>PasswordHasThisLength</source>
        <translation>The length of your new password is %1 characters.</translation>
    </message>
    <message>
        <source>PasswordLowercaseRequirement</source>
        <translation>Password must contain at least 1 lowercase character</translation>
    </message>
    <message>
        <source>PasswordNumberRequirement</source>
        <translation>Password must contain at least 1 digit</translation>
    </message>
    <message>
        <source>PasswordSatisfiesTheseRequirements</source>
        <translation>In addition, your new password satisfies these requirements:</translation>
    </message>
    <message>
        <source>PasswordSymbolRequirement</source>
        <translation>Password must contain at least 1 symbol</translation>
    </message>
    <message>
        <source>PasswordUppercaseRequirement</source>
        <translation>Password must contain at least 1 uppercase character</translation>
    </message>
    <message>
        <source>ResetPasswordConfirmationWizardPageSubTitle</source>
        <translation>You have successfully reset your password.</translation>
    </message>
    <message>
        <source>ResetPasswordConfirmationWizardPageTitle</source>
        <translation>Reset Password Confirmation</translation>
    </message>
</context>
<context>
    <name>RestoreDocumentWizard</name>
    <message>
        <source>FolderIsParentOfDocumentWithNameOfDocumentToBeRestored</source>
        <translation>The selected folder already contains a document with the same name as the name of the document to be restored.</translation>
    </message>
    <message>
        <source>RestoreDocumentWizardTitle</source>
        <translation>Restore Document Wizard</translation>
    </message>
</context>
<context>
    <name>RestoreDocumentIntroductionWizardPage</name>
    <message>
        <source>RestoreDocumentIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through restoring a document you have deleted.</translation>
    </message>
    <message>
        <source>RestoreDocumentIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
</context>
<context>
    <name>RestoreDocumentSelectDocumentWizardPage</name>
    <message>
        <source>DocumentFolderGroupBox</source>
        <translation>Folder to restore the selected document in</translation>
    </message>
    <message>
        <source>DocumentGroupBox</source>
        <translation>Document and revision to restore</translation>
    </message>
    <message>
        <source>FolderDoesNotExist</source>
        <translation>Folder does not exist.</translation>
    </message>
    <message>
        <source>OriginalFolder</source>
        <translation>Automatically restore the document in the folder that contained it</translation>
    </message>
    <message>
        <source>RestoreDocumentSelectDocumentWizardPageSubTitle</source>
        <translation>Select the document to be restored.</translation>
    </message>
    <message>
        <source>RestoreDocumentSelectDocumentWizardPageTitle</source>
        <translation>Restore Document</translation>
    </message>
    <message>
        <source>SearchGroupBox</source>
        <translation>Document search criteria</translation>
    </message>
    <message>
        <source>SearchGroupConjunctionLabel</source>
        <translation>and</translation>
    </message>
    <message>
        <source>SearchGroupLabel</source>
        <translation>Document was deleted between</translation>
    </message>
    <message>
        <source>SelectedFolder</source>
        <translation>Manually select the folder in which the document is to be restored</translation>
    </message>
    <message>
        <source>TableWidgetHeader1</source>
        <translation>Document Name</translation>
    </message>
    <message>
        <source>TableWidgetHeader2</source>
        <translation>Date Deleted</translation>
    </message>
    <message>
        <source>DeletedDocumentsNotListed</source>
        <translation>The deleted documents could not be listed: the server did not answer, or its answer could not be read. Change a date to ask again.</translation>
    </message>
    <message>
        <source>RevisionsNotListed</source>
        <translation>The revisions of this document could not be listed: the server did not answer, or its answer could not be read. Click its name again to retry.</translation>
    </message>
</context>
<context>
    <name>RestoreDocumentSelectFolderWizardPage</name>
    <message>
        <source>RestoreDocumentSelectFolderWizardPageSubTitle</source>
        <translation>Select the folder that will contain the restored document.</translation>
    </message>
    <message>
        <source>RestoreDocumentSelectFolderWizardPageTitle</source>
        <translation>Restore Document</translation>
    </message>
    <message>
        <source>FoldersNotListed</source>
        <translation>The folders could not be listed: the server did not answer, or its answer could not be read. Open the folder again, or go back to the home folder, to retry.</translation>
    </message>
</context>
<context>
    <name>RestoreDocumentConfirmationWizardPage</name>
    <message>
        <source>ConfirmationText</source>
        <translation>Click Finish to restore '%1' (revision %2) in the '%3' folder.</translation>
    </message>
    <message>
        <source>RestoreDocumentConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>RestoreDocumentConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>CreateDocumentDialog</name>
    <message>
        <source>CreateDocumentDialogWindowTitle</source>
        <translation>Create Document</translation>
    </message>
    <message>
        <source>DocumentName:</source>
        <translation>Document name:</translation>
    </message>
    <message>
        <source>DocumentDescription:</source>
        <translation>Document description:</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>CreateFolderDialogWindowTitle</source>
        <translation>Create Folder</translation>
    </message>
    <message>
        <source>FolderName:</source>
        <translation>Folder name:</translation>
    </message>
    <message>
        <source>FolderDescription:</source>
        <translation>Folder description:</translation>
    </message>
</context>
<context>
    <name>DocumentSearchDialog</name>
    <message>
        <source>DocumentName</source>
        <translation>Document Name</translation>
    </message>
    <message>
        <source>SearchFailed</source>
        <translation>The search could not be run: the server did not answer, or its answer could not be read. Search again to retry.</translation>
    </message>
</context>
<context>
    <name>FolderDocumentSearchDialog</name>
    <message>
        <source>WindowTitle</source>
        <translation>Search for Documents in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SearchSubfolders</source>
        <translation>Search subfolders</translation>
    </message>
</context>
<context>
    <name>FolderKeyDocumentSearchDialog</name>
    <message>
        <source>WindowTitle</source>
        <translation>Search for Documents in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SearchSubfolders</source>
        <translation>Search subfolders</translation>
    </message>
</context>
<context>
    <name>UserGroupBrowserView</name>
    <message>
        <source>DeleteUser</source>
        <translation>Remove User...</translation>
    </message>
    <message>
        <source>DeleteUserGroup</source>
        <translation>Delete User Group...</translation>
    </message>
    <message>
        <source>DeleteUserGroupStatusTip</source>
        <translation>Delete the selected group</translation>
    </message>
    <message>
        <source>DeleteUserGroupToolTip</source>
        <translation>Delete Group&lt;p&gt;&lt;small&gt;Delete the selected group.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DeleteUserStatusTip</source>
        <translation>Remove the selected user from the group</translation>
    </message>
    <message>
        <source>DeleteUserToolTip</source>
        <translation>Remove User&lt;p&gt;&lt;small&gt;Remove the selected user from the group.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>EditUserGroup</source>
        <translation>User Group...</translation>
    </message>
    <message>
        <source>EditUserGroupStatusTip</source>
        <translation>Edit the properties of a group</translation>
    </message>
    <message>
        <source>EditUserGroupToolTip</source>
        <translation>Edit Group&lt;p&gt;&lt;small&gt;Edit the properties of the selected group.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewUser</source>
        <translation>User...</translation>
    </message>
    <message>
        <source>NewUserGroup</source>
        <translation>User Group...</translation>
    </message>
    <message>
        <source>NewUserGroupStatusTip</source>
        <translation>Create a new group</translation>
    </message>
    <message>
        <source>NewUserGroupToolTip</source>
        <translation>New Group&lt;p&gt;&lt;small&gt;Create a new group.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewUserStatusTip</source>
        <translation>Add one or more users to the selected group</translation>
    </message>
    <message>
        <source>NewUserToolTip</source>
        <translation>Add User&lt;p&gt;&lt;small&gt;Add one or more users to the selected group.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UserGroupBrowserWindowTitle</source>
        <translation>My Groups</translation>
    </message>
    <message>
        <source>UserGroupChangeRefused</source>
        <translation>The server refused the change: it was not made.</translation>
    </message>
    <message>
        <source>UserGroupChangeUnconfirmed</source>
        <translation>The change could not be confirmed: the server&apos;s answer did not arrive or could not be read, so it may or may not have been made. Open My User Groups again to see your groups as the server holds them.</translation>
    </message>
    <message>
        <source>UserGroupNameTaken</source>
        <translation>The server refused the name: you have a group of this name already. Choose another name.</translation>
    </message>
    <message>
        <source>MemberChangeUnconfirmed</source>
        <translation>The change could not be confirmed: the server&apos;s answer did not arrive or could not be read, so it may or may not have been made. Select another group and then this one again to see its members as the server holds them.</translation>
    </message>
    <message>
        <source>MembersNotAddedRefused</source>
        <translation>The server refused to add %1 to the group.</translation>
    </message>
    <message>
        <source>MembersNotAddedUnconfirmed</source>
        <translation>Adding %1 to the group could not be confirmed: the server&apos;s answer did not arrive or could not be read, so they may or may not have been added. Select another group and then this one again to see its members as the server holds them.</translation>
    </message>
    <message>
        <source>MembersNotListedNoneAdded</source>
        <translation>The members of &apos;%1&apos; could not be listed, so no user can be added now: the server did not answer as expected.</translation>
    </message>
</context>
<context>
    <name>UserGroupSidePaneTreeWidget</name>
    <message>
        <source>CreateUserGroupRequest</source>
        <translation>Please create a user group.</translation>
    </message>
    <message>
        <source>DeleteUserGroupConfirmation</source>
        <translation>Are you sure you want to delete this user group?</translation>
    </message>
    <message>
        <source>DeleteUserGroupWindowTitle</source>
        <translation>Delete User Group</translation>
    </message>
    <message>
        <source>NoUserGroupWarning</source>
        <translation>There are no user groups!</translation>
    </message>
    <message>
        <source>UserGroupsNotListed</source>
        <translation>Your user groups could not be listed: the server did not answer as expected.</translation>
    </message>
</context>
<context>
    <name>UserGroupMainPaneListWidget</name>
    <message>
        <source>DeleteGroupUserConfirmation</source>
        <translation>Delete group user %1?</translation>
    </message>
    <message>
        <source>DeleteGroupUserWindowTitle</source>
        <translation>Delete Group User</translation>
    </message>
    <message>
        <source>MembersNotListed</source>
        <translation>The members of &apos;%1&apos; could not be listed: the server did not answer as expected.</translation>
    </message>
</context>
<context>
    <name>SelectRevisionWizardPage</name>
    <message>
        <source>SelectRevisionWizardPageTitle</source>
        <translation>Select Revision</translation>
    </message>
    <message>
        <source>SelectRevisionWizardPageSubTitle</source>
        <translation>This wizard will guide you through the selection of the revision to be associated with the document key.</translation>
    </message>
    <message>
        <source>CurrentRevision</source>
        <translation>Current Revision</translation>
    </message>
    <message>
        <source>PreviousRevision</source>
        <translation>Previous Revision</translation>
    </message>
</context>
<context>
    <name>SelectDocumentKeyPermissionsWizardPage</name>
    <message>
        <source>SelectDocumentKeyPermissionsWizardPageTitle</source>
        <translation>Select Permissions</translation>
    </message>
    <message>
        <source>SelectDocumentKeyPermissionsWizardPageSubTitle</source>
        <translation>Please select the permissions that will be granted by this key.</translation>
    </message>
</context>
<context>
    <name>SelectFolderKeyPermissionsWizardPage</name>
    <message>
        <source>SelectFolderKeyPermissionsWizardPageTitle</source>
        <translation>Select Permissions</translation>
    </message>
    <message>
        <source>SelectFolderKeyPermissionsWizardPageSubTitle</source>
        <translation>Please select the permissions that will be granted by this key.</translation>
    </message>
    <message>
        <source>PermissionViewFolderContents</source>
        <translation>Allow the contents of the folder to be viewed</translation>
    </message>
    <message>
        <source>PermissionSearchFolderContents</source>
        <translation>Allow the contents of the folder to be searched</translation>
    </message>
</context>
<context>
    <name>SelectDocumentKeyUserWizardPage</name>
    <message>
        <source>SelectDocumentKeyUserWizardPageTitle</source>
        <translation>Select User</translation>
    </message>
    <message>
        <source>SelectDocumentKeyUserWizardPageSubTitle</source>
        <translation>Please select the users for whom a copy of the document key is to be created.</translation>
    </message>
</context>
<context>
    <name>SelectFolderKeyUserWizardPage</name>
    <message>
        <source>SelectFolderKeyUserWizardPageTitle</source>
        <translation>Select User</translation>
    </message>
    <message>
        <source>SelectFolderKeyUserWizardPageSubTitle</source>
        <translation>Please select the users for whom a copy of the folder key is to be created.</translation>
    </message>
</context>
<context>
    <name>CreateDocumentKeyWizard</name>
    <message>
        <source>CreateDocumentKeyWizardTitle</source>
        <translation>Create Document Key Wizard</translation>
    </message>
</context>
<context>
    <name>CreateDocumentKeyIntroductionWizardPage</name>
    <message>
        <source>CreateDocumentKeyIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>CreateDocumentKeyIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through the creation of a document key.</translation>
    </message>
</context>
<context>
    <name>CreateDocumentKeyConfirmationWizardPage</name>
    <message>
        <source>CreateDocumentKeyConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>CreateDocumentKeyConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>TranslationB</source>
        <translation>The document key will have the following permissions associated with it: &lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationA</source>
        <translation>&lt;FONT COLOR="RED"&gt;The document key does not have any permissions associated with it.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationD</source>
        <translation>&lt;FONT COLOR="RED"&gt;The document key will not have an active status.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationE</source>
        <translation>The document key will have an active status.&lt;br /&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationF</source>
        <translation>&lt;FONT COLOR="RED"&gt;The document key will not be active during any months.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationG</source>
        <translation>The document key will be active during the following months:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationH</source>
        <translation>&lt;FONT COLOR="RED"&gt;The document key will not be active on any days.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationI</source>
        <translation>The document key will be active on the following days:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationJ</source>
        <translation>The document key will not be restricted to a time interval during the day.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationK</source>
        <translation>The document key will be active during the time interval from %1 to %2.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationN</source>
        <translation>The document key will not have a session duration associated with it.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationO</source>
        <translation>The document key will have a session duration of %1 %2.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationQ</source>
        <translation>&lt;FONT COLOR="RED"&gt;The document key's expiration date will be %1, today.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationR</source>
        <translation>The document key's expiration date will be %1, tomorrow.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationS</source>
        <translation>The document key's expiration date will be %1, in %2 days.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationT</source>
        <translation>The document key will not have a passcode.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationU</source>
        <translation>The document key has a passcode that has been entered and validated.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationV</source>
        <translation>&lt;FONT COLOR="RED"&gt;No users have been selected.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationW</source>
        <translation>A document key with these selections will be created for each of the following users:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationX</source>
        <translation>The document key will access revision &lt;u&gt;%1&lt;/u&gt; of the document.&lt;br /&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>TranslationY</source>
        <translation>The document key will access the current revision of the document.&lt;br /&gt;&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>CreateFolderKeyWizard</name>
    <message>
        <source>CreateFolderKeyWizardTitle</source>
        <translation>Create Folder Key Wizard</translation>
    </message>
</context>
<context>
    <name>CreateFolderKeyIntroductionWizardPage</name>
    <message>
        <source>CreateFolderKeyIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>CreateFolderKeyIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through the creation of a folder key.</translation>
    </message>
</context>
<context>
    <name>CreateFolderKeyConfirmationWizardPage</name>
    <message>
        <source>CreateFolderKeyConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>CreateFolderKeyConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>TranslationB</source>
        <translation>The folder key will have the following permissions associated with it:&lt;ul&gt;%1&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>TranslationC</source>
        <translation>&lt;li&gt;Allow the contents of the folder to be viewed&lt;/li&gt;</translation>
    </message>
    <message>
        <source>TranslationX</source>
        <translation>&lt;li&gt;Allow the contents of the folder to be searched&lt;/li&gt;</translation>
    </message>
    <message>
        <source>TranslationA</source>
        <translation>&lt;FONT COLOR="RED"&gt;The folder key does not have any permissions associated with it.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationD</source>
        <translation>&lt;FONT COLOR="RED"&gt;The folder key will not have an active status.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationE</source>
        <translation>The folder key will have an active status.&lt;br /&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationF</source>
        <translation>&lt;FONT COLOR="RED"&gt;The folder key will not be active during any months.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationG</source>
        <translation>The folder key will be active during the following months:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationH</source>
        <translation>&lt;FONT COLOR="RED"&gt;The folder key will not be active on any days.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationI</source>
        <translation>The folder key will be active on the following days:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>TranslationJ</source>
        <translation>The folder key will not be restricted to a time interval during the day.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationK</source>
        <translation>The folder key will be active during the time interval from %1 to %2.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationN</source>
        <translation>The folder key will not have a session duration associated with it.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationO</source>
        <translation>The folder key will have a session duration of %1 %2.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationQ</source>
        <translation>&lt;FONT COLOR="RED"&gt;The folder key's expiration date will be %1, today.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationR</source>
        <translation>The folder key's expiration date will be %1, tomorrow.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationS</source>
        <translation>The folder key's expiration date will be %1, in %2 days.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationT</source>
        <translation>The folder key will not have a passcode.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationU</source>
        <translation>The folder key has a passcode that has been entered and validated.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationV</source>
        <translation>&lt;FONT COLOR="RED"&gt;No users have been selected.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationW</source>
        <translation>A folder key with these selections will be created for each of the following users:&lt;ul&gt;</translation>
    </message>
</context>
<context>
    <name>SetActiveHoursWizard</name>
    <message>
        <source>SetActiveHoursWizardTitle</source>
        <translation>Set Active Hours Wizard</translation>
    </message>
</context>
<context>
    <name>SetActiveHoursIntroductionWizardPage</name>
    <message>
        <source>SetActiveHoursIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>SetActiveHoursIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through setting the active hours of a key.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>This wizard allows you to select the hours of the day during which %1 will have access to '%2' and its contents.</translation>
    </message>
</context>
<context>
    <name>SetActiveHoursConfirmationWizardPage</name>
    <message>
        <source>SetActiveHoursConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>SetActiveHoursConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>RestrictedHours</source>
        <translation>The key that grants %2 access to '%1' will be active from %3 to %4.</translation>
    </message>
    <message>
        <source>NoRestrictedHours</source>
        <translation>The key that grants %2 access to '%1' will not have restricted hours.</translation>
    </message>
</context>
<context>
    <name>SetExpirationDateWizard</name>
    <message>
        <source>SetExpirationDateWizardTitle</source>
        <translation>Set Expiration Date Wizard</translation>
    </message>
</context>
<context>
    <name>SetExpirationDateIntroductionWizardPage</name>
    <message>
        <source>SetExpirationDateIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>SetExpirationDateIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through setting the expiration date of a key.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>This wizard allows you to set or modify the expiration date of the key that grants %1 access to '%2' and its contents.</translation>
    </message>
</context>
<context>
    <name>SetExpirationDateConfirmationWizardPage</name>
    <message>
        <source>SetExpirationDateConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>SetExpirationDateConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>Translation0</source>
        <translation>&lt;FONT COLOR="RED"&gt;The expiration date of the key will be %1, today.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Translation1</source>
        <translation>The expiration date of the key will be %1, tomorrow.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>TranslationN</source>
        <translation>The expiration date of the key will be %1, in %2 days.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>SetPasscodeWizard</name>
    <message>
        <source>SetPasscodeWizardTitle</source>
        <translation>Set Passcode Wizard</translation>
    </message>
</context>
<context>
    <name>SetPasscodeIntroductionWizardPage</name>
    <message>
        <source>SetPasscodeIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>SetPasscodeIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through setting the passcode of a key.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>This wizard allows you to set or modify the passcode of the key that grants %1 access to '%2' and its contents.</translation>
    </message>
</context>
<context>
    <name>SetPasscodeConfirmationWizardPage</name>
    <message>
        <source>SetPasscodeConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>SetPasscodeConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>NoPasscode</source>
        <translation>No passcode will be set for the key that grants %2 access to '%1' and its contents.</translation>
    </message>
    <message>
        <source>ValidPasscode</source>
        <translation>A valid passcode has been selected and will be set for the key that grants %2 access to '%1' and its contents.</translation>
    </message>
    <message>
        <source>InvalidPasscode</source>
        <translation>&lt;FONT COLOR="RED"&gt;An invalid passcode has been selected for the key that grants %2 access to '%1' and its contents.&lt;/FONT&gt;&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>SetRevisionWizard</name>
    <message>
        <source>SetRevisionWizardTitle</source>
        <translation>Set Revision Wizard</translation>
    </message>
</context>
<context>
    <name>SetRevisionIntroductionWizardPage</name>
    <message>
        <source>SetRevisionIntroductionWizardPageTitle</source>
        <translation>Set Document Revision</translation>
    </message>
    <message>
        <source>SetRevisionIntroductionWizardPageSubTitle</source>
        <translation>This wizard will allow you to select the document revision to be associated with the document key.</translation>
    </message>
    <message>
        <source>SetRevisionIntroductionWizardPageText</source>
        <translation>This wizard will allow you to select which revision of the document (%1) you want to associate with the document key created for the user (%2). &lt;em&gt;This determines which revision of the document the user is allowed to view.&lt;/em&gt; You can select either the &lt;em&gt;current&lt;/em&gt; revision of the document or a &lt;em&gt;previous&lt;/em&gt; revision of the document.</translation>
    </message>
</context>
<context>
    <name>SetRevisionConfirmationWizardPage</name>
    <message>
        <source>SetRevisionConfirmationWizardPageTitle</source>
        <translation>Set Revision</translation>
    </message>
    <message>
        <source>SetRevisionConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>CurrentRevision</source>
        <translation>You have selected the current (i.e. latest) revision of the document.</translation>
    </message>
    <message>
        <source>PreviousRevision</source>
        <translation>You have selected a previous (%1) revision of the document.</translation>
    </message>
</context>
<context>
    <name>SetSessionDurationWizard</name>
    <message>
        <source>SetSessionDurationWizardTitle</source>
        <translation>Set Session Duration Wizard</translation>
    </message>
</context>
<context>
    <name>SetSessionDurationIntroductionWizardPage</name>
    <message>
        <source>SetSessionDurationIntroductionWizardPageTitle</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>SetSessionDurationIntroductionWizardPageSubTitle</source>
        <translation>This wizard will guide you through setting the session duration of a key.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>This wizard allows you to set the session duration of the key that grants %1 access to '%2' and its contents.</translation>
    </message>
</context>
<context>
    <name>SetSessionDurationConfirmationWizardPage</name>
    <message>
        <source>SetSessionDurationConfirmationWizardPageTitle</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>SetSessionDurationConfirmationWizardPageSubTitle</source>
        <translation>Please confirm your selections.</translation>
    </message>
    <message>
        <source>RestrictedDuration</source>
        <translation>The session duration of the key that grants %2 access to '%1' and its contents will be set to %3 %4.</translation>
    </message>
    <message>
        <source>NoRestrictedDuration</source>
        <translation>The session duration of the key that grants %2 access to '%1' and its contents will not be set.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>DocumentBrowserView</name>
    <message>
        <source>DocumentBrowserWindowTitle</source>
        <translation>Document Browser</translation>
    </message>
    <message>
        <source>NewFolder</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>NewFolderStatusTip</source>
        <translation>Create a new folder.</translation>
    </message>
    <message>
        <source>NewFolderToolTip</source>
        <translation>New Folder&lt;p&gt;&lt;small&gt;Create a new folder.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewDocument</source>
        <translation>Document...</translation>
    </message>
    <message>
        <source>NewDocumentStatusTip</source>
        <translation>Create a new document.</translation>
    </message>
    <message>
        <source>NewDocumentToolTip</source>
        <translation>New Document&lt;p&gt;&lt;small&gt;Create a new document.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OpenItem</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>OpenItemStatusTip</source>
        <translation>Open the selected item.</translation>
    </message>
    <message>
        <source>CloseStatusTip</source>
        <translation>Close this window.</translation>
    </message>
    <message>
        <source>CopyItem</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>CopyItemStatusTip</source>
        <translation>Copy the selected item to the clipboard.</translation>
    </message>
    <message>
        <source>CopyItemToolTip</source>
        <translation>Copy Item&lt;p&gt;&lt;small&gt;Copy the selected item to the clipboard.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PasteItem</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>PasteItemStatusTip</source>
        <translation>Paste an item from the clipboard.</translation>
    </message>
    <message>
        <source>PasteItemToolTip</source>
        <translation>Paste Item&lt;p&gt;&lt;small&gt;Paste an item from the clipboard.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DeleteItem</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>DeleteItemStatusTip</source>
        <translation>Delete the selected item.</translation>
    </message>
    <message>
        <source>DeleteItemToolTip</source>
        <translation>Delete Item&lt;p&gt;&lt;small&gt;Delete the selected item.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RenameItem</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>RenameItemStatusTip</source>
        <translation>Rename the selected item.</translation>
    </message>
    <message>
        <source>RenameItemToolTip</source>
        <translation>Rename Item&lt;p&gt;&lt;small&gt;Rename the selected item.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RedescribeItem</source>
        <translation>Redescribe...</translation>
    </message>
    <message>
        <source>RedescribeItemStatusTip</source>
        <translation>Redescribe the selected item.</translation>
    </message>
    <message>
        <source>RedescribeItemToolTip</source>
        <translation>Redescribe Item&lt;p&gt;&lt;small&gt;Redescribe the selected item.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OpenItemKeyring</source>
        <translation>Open Keyring...</translation>
    </message>
    <message>
        <source>OpenItemKeyringStatusTip</source>
        <translation>Open the keyring of the selected item.</translation>
    </message>
    <message>
        <source>OpenItemKeyringToolTip</source>
        <translation>Open Item Keyring&lt;p&gt;&lt;small&gt;Open the keyring of the selected item.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FolderDocumentSearchItem</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>FolderDocumentSearchStatusTip</source>
        <translation>Search the folder for documents matching your criteria.</translation>
    </message>
    <message>
        <source>FolderDocumentSearchToolTip</source>
        <translation>Folder Document Search&lt;p&gt;&lt;small&gt;Search the folder for documents matching your criteria.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>FolderNameIsEmptyWarning</source>
        <translation>Please enter a folder name.</translation>
    </message>
    <message>
        <source>DocumentNameIsEmptyWarning</source>
        <translation>Please enter a document name.</translation>
    </message>
    <message>
        <source>RenameFolderDialogWindowTitle</source>
        <translation>Rename Folder</translation>
    </message>
    <message>
        <source>NewFolderName:</source>
        <translation>New folder name:</translation>
    </message>
    <message>
        <source>RenameFolder</source>
        <translation>Rename Folder</translation>
    </message>
    <message>
        <source>RedescribeFolderDialogWindowTitle</source>
        <translation>Redescribe Folder</translation>
    </message>
    <message>
        <source>NewFolderDescription:</source>
        <translation>New folder description:</translation>
    </message>
    <message>
        <source>RedescribeFolder</source>
        <translation>Redescribe Folder</translation>
    </message>
    <message>
        <source>FolderDescriptionIsEmptyWarning</source>
        <translation>Folder description is empty!</translation>
    </message>
    <message>
        <source>RenameDocumentDialogWindowTitle</source>
        <translation>Rename Document</translation>
    </message>
    <message>
        <source>NewDocumentName:</source>
        <translation>New document name:</translation>
    </message>
    <message>
        <source>RenameDocument</source>
        <translation>Rename Document</translation>
    </message>
    <message>
        <source>RedescribeDocumentDialogWindowTitle</source>
        <translation>Redescribe Document</translation>
    </message>
    <message>
        <source>NewDocumentDescription:</source>
        <translation>New document description:</translation>
    </message>
    <message>
        <source>RedescribeDocument</source>
        <translation>Redescribe Document</translation>
    </message>
    <message>
        <source>DocumentDescriptionIsEmptyWarning</source>
        <translation>Document description is empty!</translation>
    </message>
    <message>
        <source>DeleteFolderWindowTitle</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>DeleteFolderConfirmation</source>
        <translation>Are you sure you want to delete this folder?</translation>
    </message>
    <message>
        <source>DeleteDocumentWindowTitle</source>
        <translation>Delete Document</translation>
    </message>
    <message>
        <source>DeleteDocumentConfirmation</source>
        <translation>Are you sure you want to delete this document?</translation>
    </message>
    <message>
        <source>FolderAlreadyExists</source>
        <translation>The server refused the change: a folder named &apos;%1&apos; already exists there.</translation>
    </message>
    <message>
        <source>DocumentAlreadyExists</source>
        <translation>The server refused the change: a document named &apos;%1&apos; already exists there.</translation>
    </message>
    <message>
        <source>CannotDeleteNonEmptyFolder</source>
        <translation>The server refused to delete the folder: it still holds folders or documents.</translation>
    </message>
    <message>
        <source>ChangeRefused</source>
        <translation>The server refused the change.</translation>
    </message>
    <message>
        <source>ChangeRefusedGone</source>
        <translation>The server refused the change: the folder or document no longer exists. Open the folder again to see what it holds.</translation>
    </message>
    <message>
        <source>ChangeNotConfirmed</source>
        <translation>The change could not be confirmed: no answer came from the server, or its answer could not be read. It may or may not have been made; open the folder again to see whether it was.</translation>
    </message>
    <message>
        <source>%1 - Copy (%2)</source>
        <translation>%1 - Copy (%2)</translation>
    </message>
    <message>
        <source>PastedNameTooLong</source>
        <translation>The document was not pasted: the name of its copy, &apos;%1&apos;, would be longer than %2 characters. Rename the document to a shorter name, then copy and paste it again.</translation>
    </message>
    <message>
        <source>FolderNotListed</source>
        <translation>This folder could not be listed: the server did not answer, or its answer could not be read. What it holds is not shown; open it again to retry.</translation>
    </message>
    <message>
        <source>FolderNotOpened</source>
        <translation>This folder was not opened, so what it holds is not shown; open it again to retry.</translation>
    </message>
    <message>
        <source>HomeGroupsNotListed</source>
        <translation>Your home groups could not be listed: the server did not answer, or its answer could not be read. Open Home Groups again to retry.</translation>
    </message>
    <message>
        <source>GroupUsersNotListed</source>
        <translation>The users of this group could not be listed: the server did not answer, or its answer could not be read. Open the group again to retry.</translation>
    </message>
    <message>
        <source>KeysNotListed</source>
        <translation>The keys you hold here could not be listed: the server did not answer, or its answer could not be read. What they open is not shown; open it again to retry.</translation>
    </message>
</context>
<context>
    <name>DocumentEditorManager</name>
    <message>
        <source>DocumentNotOpened</source>
        <translation>The document could not be opened: no answer came from the server, or its answer could not be read or did not hold the document asked for. Open it again to retry.</translation>
    </message>
    <message>
        <source>DocumentOpenRefused</source>
        <translation>The document could not be opened: the server refused to open it.</translation>
    </message>
    <message>
        <source>DocumentNoLongerExists</source>
        <translation>The document no longer exists: it was deleted, perhaps in another window or by another user.</translation>
    </message>
    <message>
        <source>DocumentKeyNoLongerExists</source>
        <translation>The document could not be opened: the server holds no such key any more. The key or its document may have been deleted.</translation>
    </message>
</context>
<context>
    <name>DocumentEditorView</name>
    <message>
        <source>ApplyUpdatedOptions?</source>
        <translation>You have successfully updated the options. Do you want to apply the updated options immediately?</translation>
    </message>
    <message>
        <source>DeleteWebpageConfirmation</source>
        <translation>Delete webpage (%1)?</translation>
    </message>
    <message>
        <source>DeleteWebpageConfirmationWindowTitle</source>
        <translation>Delete Webpage Confirmation</translation>
    </message>
    <message>
        <source>DoYouWantToSaveChangesYouMadeTo</source>
        <translation>Do you want to save changes you made to</translation>
    </message>
    <message>
        <source>DocumentContainsExcessCharacters</source>
        <translation>The document contains %1 excess characters.&lt;br /&gt;Please delete at least %1 characters.</translation>
    </message>
    <message>
        <source>DocumentNoLongerExists</source>
        <translation>The server refused to save the document "%1": the document no longer exists (it may have been deleted meanwhile). Your text is kept in this window, still marked as changed; copy it into another document to keep it.</translation>
    </message>
    <message>
        <source>DocumentNotSaved</source>
        <translation>The document "%1" was not saved: its text could not be put into a request to the server.</translation>
    </message>
    <message>
        <source>DocumentSaveRefused</source>
        <translation>The server refused to save the document "%1". Your text is kept in this window, still marked as changed.</translation>
    </message>
    <message>
        <source>DocumentSaveRefusedWithSqlState</source>
        <translation>The server refused to save the document "%1" (SQL state %2). Your text is kept in this window, still marked as changed.</translation>
    </message>
    <message>
        <source>DocumentSaveUnconfirmed</source>
        <translation>The save of the document "%1" could not be confirmed: the server's answer did not arrive or could not be read, so the document may or may not have been saved. Your text is kept in this window, still marked as changed. To check, look in View &gt; Revision History for a revision made just now, or save again.</translation>
    </message>
    <message>
        <source>RevisionHistory</source>
        <translation>Revision History</translation>
    </message>
    <message>
        <source>RevisionNotRead</source>
        <translation>The revision (%1) could not be read from the server.</translation>
    </message>
    <message>
        <source>RevisionsNotListed</source>
        <translation>The revisions could not be listed: the server could not be reached or did not answer.</translation>
    </message>
    <message>
        <source>UrlAttachments</source>
        <translation>URL Attachments</translation>
    </message>
    <message>
        <source>ViewFormattingToolBarStatusTip</source>
        <translation>View formatting tool bar.</translation>
    </message>
    <message>
        <source>ViewIconToolBarStatusTip</source>
        <translation>View icon tool bar.</translation>
    </message>
    <message>
        <source>ViewRevisionHistoryDockWidgetStatusTip</source>
        <translation>View previous revisions of the document.</translation>
    </message>
    <message>
        <source>ViewStandardToolBarStatusTip</source>
        <translation>View standard tool bar.</translation>
    </message>
    <message>
        <source>ViewUrlAttachmentsDockWidgetStatusTip</source>
        <translation>View URL attachments to the document.</translation>
    </message>
    <message>
        <source>WebpageAddUnconfirmed</source>
        <translation>Adding the webpage (%1) could not be confirmed: the server's answer did not arrive or could not be read, so it may or may not have been added. It is left off the list; to check, hide and show View &gt; URL Attachments, which then lists the webpages the server holds, or add it again.</translation>
    </message>
    <message>
        <source>WebpageChangeUnconfirmed</source>
        <translation>Changing the description of the webpage (%1) could not be confirmed: the server's answer did not arrive or could not be read, so it may or may not have been changed. The list shows the description last confirmed; to be sure, edit it again.</translation>
    </message>
    <message>
        <source>WebpageNotAdded</source>
        <translation>The server refused to add the webpage (%1) to the document.</translation>
    </message>
    <message>
        <source>WebpageNotChanged</source>
        <translation>The server refused to change the description of the webpage (%1).</translation>
    </message>
    <message>
        <source>WebpageNotRemoved</source>
        <translation>The server refused to remove the webpage (%1) from the document.</translation>
    </message>
    <message>
        <source>WebpageRemoveUnconfirmed</source>
        <translation>Removing the webpage (%1) could not be confirmed: the server's answer did not arrive or could not be read, so it may or may not have been removed. It stays on the list; to be sure, delete it again.</translation>
    </message>
    <message>
        <source>WebpagesNotListed</source>
        <translation>The web links could not be listed: the server could not be reached or did not answer.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>for</translation>
    </message>
    <message>
        <source>revised</source>
        <translation>revised</translation>
    </message>
</context>
<context>
    <name>SessionDuration</name>
    <message>
        <source>SessionDurationStatus</source>
        <translation>Session Duration [%1:%2]</translation>
    </message>
</context>
<context>
    <name>MessageBrowserView</name>
    <message>
        <source>MessageBrowserWindowTitle</source>
        <translation>Message Browser</translation>
    </message>
    <message>
        <source>NewMessageFolder</source>
        <translation>Message Folder...</translation>
    </message>
    <message>
        <source>NewMessage</source>
        <translation>Message...</translation>
    </message>
    <message>
        <source>EditMessageFolder</source>
        <translation>Edit Message Folder...</translation>
    </message>
    <message>
        <source>EditMessage</source>
        <translation>Edit Message...</translation>
    </message>
    <message>
        <source>DeleteMessageFolder</source>
        <translation>Delete Message Folder...</translation>
    </message>
    <message>
        <source>DeleteMessage</source>
        <translation>Delete Message...</translation>
    </message>
    <message>
        <source>SearchMessages</source>
        <translation>Search Messages...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ViewRefreshStatusTip</source>
        <translation>Refresh the contents of the message browser.</translation>
    </message>
    <message>
        <source>ViewPermissionsStatusTip</source>
        <translation>View the permissions of the messages.</translation>
    </message>
    <message>
        <source>NewMessageFolderToolTip</source>
        <translation>New Message Folder&lt;p&gt;&lt;small&gt;Create a new message folder.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NewMessageToolTip</source>
        <translation>New Message&lt;p&gt;&lt;small&gt;Create a new message.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>EditMessageFolderToolTip</source>
        <translation>Edit Message Folder&lt;p&gt;&lt;small&gt;Edit the message folder.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>EditMessageToolTip</source>
        <translation>Edit Message&lt;p&gt;&lt;small&gt;Edit the message.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DeleteMessageFolderToolTip</source>
        <translation>Delete Message Folder&lt;p&gt;&lt;small&gt;Delete the message folder and its contents.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DeleteMessageToolTip</source>
        <translation>Delete the message.</translation>
    </message>
    <message>
        <source>NewMessageFolderInputDialog</source>
        <translation>New Message Folder</translation>
    </message>
    <message>
        <source>EditMessageFolderInputDialog</source>
        <translation>Edit Message Folder</translation>
    </message>
    <message>
        <source>MessageFolderName</source>
        <translation>Message folder name:</translation>
    </message>
    <message>
        <source>DeleteMessageFolderDialogTitle</source>
        <translation>Delete Message Folder</translation>
    </message>
    <message>
        <source>DeleteMessageFolderDialogText</source>
        <translation>Are you sure you want to delete this folder?</translation>
    </message>
    <message>
        <source>DeleteMessageDialogTitle</source>
        <translation>Delete Message</translation>
    </message>
    <message>
        <source>DeleteMessageDialogText</source>
        <translation>Are you sure you want to delete this message?</translation>
    </message>
    <message>
        <source>CannotDeleteNonEmptyMessageFolder</source>
        <translation>You cannot delete a non-empty message folder.</translation>
    </message>
    <message>
        <source>CannotDeleteReferencedMessage</source>
        <translation>You cannot delete a referenced message.</translation>
    </message>
    <message>
        <source>SaveModifiedPermissionsConfirmation</source>
        <translation>Save permissions?</translation>
    </message>
    <message>
        <source>SaveModifiedPermissionsConfirmationWindowTitle</source>
        <translation>Save Permissions</translation>
    </message>
    <message>
        <source>ChangeNotAccepted</source>
        <translation>The server refused the change.</translation>
    </message>
    <message>
        <source>ChangeUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so the change may or may not have been made. Choose Refresh to see what the server holds.</translation>
    </message>
    <message>
        <source>MessageFolderAlreadyExists</source>
        <translation>A message folder named &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>MessagesNotListed</source>
        <translation>The messages could not be listed: the server did not answer, or its answer could not be read. Choose Refresh to try again.</translation>
    </message>
    <message>
        <source>MessageFoldersNotListed</source>
        <translation>The message folders could not be listed. Choose Refresh to try again.</translation>
    </message>
</context>
<context>
    <name>MessageBrowserSidePaneTreeWidget</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>RootMessageFolder</source>
        <translation>Root Message Folder</translation>
    </message>
</context>
<context>
    <name>CreateMessageDialog</name>
    <message>
        <source>CreateMessageDialogWindowTitle</source>
        <translation>Create Message</translation>
    </message>
    <message>
        <source>MessageContentPermissionsTab</source>
        <translation>Message Content Permissions</translation>
    </message>
    <message>
        <source>MessageUserPermissionsTab</source>
        <translation>Message User Permissions</translation>
    </message>
</context>
<context>
    <name>CreateMessageDialogGeneralTab</name>
    <message>
        <source>MessageSubject</source>
        <translation>Message subject:</translation>
    </message>
    <message>
        <source>MessageReadOnly</source>
        <translation>Message read-only</translation>
    </message>
</context>
<context>
    <name>CreateMessageDialogMessageContentPermissionsTab</name>
    <message>
        <source>PermissionViewMessageContents</source>
        <translation>Allow the contents of the message to be viewed</translation>
    </message>
    <message>
        <source>PermissionCopyMessageContentsToClipboard</source>
        <translation>Allow the contents of the message to be copied to the clipboard</translation>
    </message>
    <message>
        <source>PermissionExportMessageContentsToTextFile</source>
        <translation>Allow the contents of the message to be exported to a text file</translation>
    </message>
    <message>
        <source>PermissionExportMessageContentsToPdfFile</source>
        <translation>Allow the contents of the message to be exported to a PDF file</translation>
    </message>
    <message>
        <source>PermissionPrintMessageContents</source>
        <translation>Allow the contents of the message to be printed</translation>
    </message>
    <message>
        <source>PermissionSearchMessageContents</source>
        <translation>Allow the contents of the message to be searched</translation>
    </message>
</context>
<context>
    <name>CreateMessageDialogMessageUserPermissionsTab</name>
    <message>
        <source>PermissionReply</source>
        <translation>Allow reply</translation>
    </message>
    <message>
        <source>PermissionReplyAll</source>
        <translation>Allow reply to all</translation>
    </message>
    <message>
        <source>PermissionForward</source>
        <translation>Allow forward to others</translation>
    </message>
</context>
<context>
    <name>MessageSearchDialog</name>
    <message>
        <source>WindowTitle</source>
        <translation>Search for Messages</translation>
    </message>
    <message>
        <source>SearchNotCompleted</source>
        <translation>The search could not be completed: the server did not answer, or its answer could not be read. Nothing is listed; search again to try once more.</translation>
    </message>
    <message>
        <source>MessageFrom</source>
        <translation>Message From</translation>
    </message>
    <message>
        <source>MessageSubject</source>
        <translation>Message Subject</translation>
    </message>
</context>
<context>
    <name>DocumentKeyringView</name>
    <message>
        <source>DeleteDocumentKeyConfirmation</source>
        <translation>Delete document key for %1?</translation>
    </message>
    <message>
        <source>DeleteDocumentKeyConfirmationWindowTitle</source>
        <translation>Delete Document Key Confirmation</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>NewStatusTip</source>
        <translation>Create a new key for a user.</translation>
    </message>
    <message>
        <source>NewToolTip</source>
        <translation>New Key&lt;p&gt;&lt;small&gt;Create a new key for a user.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SetRevision</source>
        <translation>Set Revision...</translation>
    </message>
    <message>
        <source>SetRevisionStatusTip</source>
        <translation>Set Revision.</translation>
    </message>
    <message>
        <source>SetRevisionToolTip</source>
        <translation>Set Revision&lt;p&gt;&lt;small&gt;Set the document revision associated with the document key (leave blank to associate the document key with the current revision of the document).&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyringView</name>
    <message>
        <source>KeysNotCreatedRefused</source>
        <translation>The server refused the new keys of %1: the keyring lists the keys it created.</translation>
    </message>
    <message>
        <source>KeysNotCreatedUnconfirmed</source>
        <translation>The new keys of %1 could not be confirmed: the server&apos;s answer did not arrive or could not be read, so they may or may not have been created. Close this keyring and open it again to see the keys the server holds.</translation>
    </message>
    <message>
        <source>KeysNotDeletedRefused</source>
        <translation>The server refused to delete the key of %1.</translation>
    </message>
    <message>
        <source>KeysNotDeletedUnconfirmed</source>
        <translation>Deleting the key of %1 could not be confirmed: the server&apos;s answer did not arrive or could not be read, so it may or may not have been deleted. Close this keyring and open it again to see the keys the server holds.</translation>
    </message>
    <message>
        <source>KeysNotListed</source>
        <translation>The keys to &apos;%1&apos; could not be listed: the server did not answer as expected.</translation>
    </message>
    <message>
        <source>KeysNotSavedRefused</source>
        <translation>The server refused to save the keys of %1: they keep their changes here.</translation>
    </message>
    <message>
        <source>KeysNotSavedUnconfirmed</source>
        <translation>Saving the keys of %1 could not be confirmed: the server&apos;s answer did not arrive or could not be read, so they may or may not have been saved. They keep their changes here; close this keyring and open it again to see the keys as the server holds them.</translation>
    </message>
</context>
<context>
    <name>FolderKeyringView</name>
    <message>
        <source>DeleteFolderKeyConfirmation</source>
        <translation>Delete folder key for %1?</translation>
    </message>
    <message>
        <source>DeleteFolderKeyConfirmationWindowTitle</source>
        <translation>Delete Folder Key Confirmation</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>NewStatusTip</source>
        <translation>Create a new key for a user.</translation>
    </message>
    <message>
        <source>NewToolTip</source>
        <translation>New Key&lt;p&gt;&lt;small&gt;Create a new key for a user.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DocumentKeysView</name>
    <message>
        <source>DocumentKeysViewTitle</source>
        <translation>My Document Keyring</translation>
    </message>
    <message>
        <source>OpenDocument</source>
        <translation>Open Document...</translation>
    </message>
    <message>
        <source>OpenDocumentStatusTip</source>
        <translation>Open the document associated with the document key.</translation>
    </message>
    <message>
        <source>OpenDocumentToolTip</source>
        <translation>Open Document&lt;p&gt;&lt;small&gt;Open the document associated with the document key.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RefreshStatusTip</source>
        <translation>Refresh the document keys.</translation>
    </message>
    <message>
        <source>RefreshToolTip</source>
        <translation>Refresh&lt;p&gt;&lt;small&gt;Refresh the document keys.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewDaysStatusTip</source>
        <translation>View the days of the week on which the document keys are active.</translation>
    </message>
    <message>
        <source>ViewDaysToolTip</source>
        <translation>View Days&lt;p&gt;&lt;small&gt;View the days of the week on which the document keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewMonthsStatusTip</source>
        <translation>View the months of the year during which the document keys are active.</translation>
    </message>
    <message>
        <source>ViewMonthsToolTip</source>
        <translation>View Months&lt;p&gt;&lt;small&gt;View the months of the year during which the document keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewPermissionsStatusTip</source>
        <translation>View the permissions of the document keys.</translation>
    </message>
    <message>
        <source>ViewPermissionsToolTip</source>
        <translation>View Permissions&lt;p&gt;&lt;small&gt;View the permissions of the document keys.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>KeysNotListed</source>
        <translation>Your document keys could not be listed: the server did not answer as expected. Try Refresh.</translation>
    </message>
</context>
<context>
    <name>FolderKeysView</name>
    <message>
        <source>FolderKeysViewTitle</source>
        <translation>My Folder Keyring</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>Open Folder...</translation>
    </message>
    <message>
        <source>OpenFolderStatusTip</source>
        <translation>Open the folder associated with the folder key.</translation>
    </message>
    <message>
        <source>OpenFolderToolTip</source>
        <translation>Open Folder&lt;p&gt;&lt;small&gt;Open the folder associated with the folder key.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RefreshStatusTip</source>
        <translation>Refresh the folder keys.</translation>
    </message>
    <message>
        <source>RefreshToolTip</source>
        <translation>Refresh&lt;p&gt;&lt;small&gt;Refresh the folder keys.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewDaysStatusTip</source>
        <translation>View the days of the week on which the folder keys are active.</translation>
    </message>
    <message>
        <source>ViewDaysToolTip</source>
        <translation>View Days&lt;p&gt;&lt;small&gt;View the days of the week on which the folder keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewMonthsStatusTip</source>
        <translation>View the months of the year during which the folder keys are active.</translation>
    </message>
    <message>
        <source>ViewMonthsToolTip</source>
        <translation>View Months&lt;p&gt;&lt;small&gt;View the months of the year during which the folder keys are active.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ViewPermissionsStatusTip</source>
        <translation>View the permissions of the folder keys.</translation>
    </message>
    <message>
        <source>ViewPermissionsToolTip</source>
        <translation>View Permissions&lt;p&gt;&lt;small&gt;View the permissions of the folder keys.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>KeysNotListed</source>
        <translation>Your folder keys could not be listed: the server did not answer as expected. Try Refresh.</translation>
    </message>
</context>
<context>
    <name>MessageEditorView</name>
    <message>
        <source>AddresseeToolbar</source>
        <translation>Addressee Toolbar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To...</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>Cc...</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>Bcc...</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject...</translation>
    </message>
    <message>
        <source>AddDocument</source>
        <translation>Add Document&lt;p&gt;&lt;small&gt;Attach document to message.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RemoveDocument</source>
        <translation>Remove Document&lt;p&gt;&lt;small&gt;Remove document attachment.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VerifyDocuments</source>
        <translation>Verify Documents&lt;p&gt;&lt;small&gt;Verify documents have document keys for message recipients.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>AttachDocument</source>
        <translation>Document...</translation>
    </message>
    <message>
        <source>VerifyDocumentKeys</source>
        <translation>Verify Document Keys...</translation>
    </message>
    <message>
        <source>MessageContainsExcessCharacters</source>
        <translation>Message contains excess characters: the text is %1 byte(s) too long.</translation>
    </message>
    <message>
        <source>EditMessageInputDialog</source>
        <translation>Edit Message Input Dialog</translation>
    </message>
    <message>
        <source>MessageSubject:</source>
        <translation>Message Subject:</translation>
    </message>
    <message>
        <source>DeleteMessageDialogTitle</source>
        <translation>Delete Message</translation>
    </message>
    <message>
        <source>DeleteMessageDialogText</source>
        <translation>Are you sure you want to delete this message?</translation>
    </message>
    <message>
        <source>DoYouWantToSaveChangesYouMadeTo</source>
        <translation>Do you want to save changes you made to</translation>
    </message>
    <message>
        <source>DeleteMessageWarning</source>
        <translation>This message is part of a message chain and cannot be deleted at this time.</translation>
    </message>
    <message>
        <source>MessageNotDeleted</source>
        <translation>The server refused to delete this message.</translation>
    </message>
    <message>
        <source>MessageNotSaved</source>
        <translation>The server refused to save this message; your changes are kept here.</translation>
    </message>
    <message>
        <source>MessageSendUnconfirmed</source>
        <translation>The sending of this message could not be confirmed: the server&apos;s answer did not arrive or could not be read, so the message may or may not have been sent, and its recipients may already have it. The message browser lists the messages that the server holds; choose Refresh there to see this one as the server has it. Your changes are kept here.</translation>
    </message>
    <message>
        <source>RecipientsNotChanged</source>
        <translation>The server refused a change of the recipients. The lines show the recipients that the message has now.</translation>
    </message>
    <message>
        <source>DocumentsNotAttached</source>
        <translation>The server refused to attach: %1</translation>
    </message>
    <message>
        <source>DocumentNotRemoved</source>
        <translation>The server refused to remove the attachment %1.</translation>
    </message>
    <message>
        <source>CreateDocumentKeysForMessageUsersConfirmationWindowTitle</source>
        <translation>Create Document Keys</translation>
    </message>
    <message>
        <source>CreateDocumentKeysForMessageUsersConfirmation</source>
        <translation>One or more users to whom this message is addressed lack document keys for the attached document specified below.&lt;br&gt;&lt;br&gt;Do you want to create document keys for these users that will allow them to access the following attached document:</translation>
    </message>
    <message>
        <source>AllDocumentKeysVerifiedWindowTitle</source>
        <translation>Verify Document Keys</translation>
    </message>
    <message>
        <source>AllDocumentKeysVerified</source>
        <translation>All document keys have been verified.</translation>
    </message>
    <message>
        <source>DocumentKeysNotCreated</source>
        <translation>The server refused to create the document keys of: %1</translation>
    </message>
    <message>
        <source>DocumentKeysUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so these document keys may or may not have been created: %1. Verify Document Keys shows who still lacks one.</translation>
    </message>
    <message>
        <source>MessageSaveUnconfirmed</source>
        <translation>The save of this message could not be confirmed: the server&apos;s answer did not arrive or could not be read, so it may or may not have been saved. Your changes are kept here; save again to be sure.</translation>
    </message>
    <message>
        <source>MessageSendRefused</source>
        <translation>The message was not sent: the server refused to store it. Your changes are kept here.</translation>
    </message>
    <message>
        <source>MessageDeleteUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so this message may or may not have been deleted. The message browser&apos;s Refresh shows whether it is still there.</translation>
    </message>
    <message>
        <source>RecipientsChangeUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so a change of the recipients may or may not have been made. The lines show the recipients that the message has now.</translation>
    </message>
    <message>
        <source>DocumentsAttachUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so these may or may not have been attached: %1. Open the message again to see its attachments.</translation>
    </message>
    <message>
        <source>DocumentRemoveUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so the attachment %1 may or may not have been removed. Open the message again to see its attachments.</translation>
    </message>
    <message>
        <source>RecipientsNotReadSendWaits</source>
        <translation>The recipients could not be read: the server did not answer, or its answer could not be read. Send waits until they are read; choose To, Cc or Bcc to read them again.</translation>
    </message>
</context>
<context>
    <name>MessageReaderView</name>
    <message>
        <source>AddresseeToolbar</source>
        <translation>Addressee Toolbar</translation>
    </message>
    <message>
        <source>ExportToTextFile</source>
        <translation>Export to Text File...</translation>
    </message>
    <message>
        <source>ExportToPdfFile</source>
        <translation>Export to PDF File...</translation>
    </message>
    <message>
        <source>ReplyTo</source>
        <translation>Reply...</translation>
    </message>
    <message>
        <source>ReplyToAll</source>
        <translation>Reply to All...</translation>
    </message>
    <message>
        <source>ForwardTo</source>
        <translation>Forward...</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>DocumentNotOpened</source>
        <translation>The attachment could not be opened: the server did not answer, or its answer could not be read.</translation>
    </message>
    <message>
        <source>HandleSelectDocumentKeyFailureText</source>
        <translation>Access denied: %1</translation>
    </message>
    <message>
        <source>HandleSelectDocumentKeyFailureInformativeText</source>
        <translation>You do not have a document key for this document ('%1'). In order for you to have access to this document, the owner of '%1' must create a document key for you.</translation>
    </message>
    <message>
        <source>ResponseNotCreated</source>
        <translation>The server refused to create the new message. This message stays open, so that you can try again.</translation>
    </message>
    <message>
        <source>ResponseUnconfirmed</source>
        <translation>The server&apos;s answer did not arrive or could not be read, so the new message may or may not have been created. This message stays open; look in the message browser (Refresh) before you try again.</translation>
    </message>
</context>
<context>
    <name>MessageViewer</name>
    <message>
        <source>AttachmentsNotRead</source>
        <translation>The attachments could not be read: the server did not answer, or its answer could not be read.</translation>
    </message>
    <message>
        <source>MessageChainNotRead</source>
        <translation>The earlier messages of this conversation could not be read: the server did not answer, or its answer could not be read.</translation>
    </message>
    <message>
        <source>RecipientsNotRead</source>
        <translation>The recipients could not be read: the server did not answer, or its answer could not be read.</translation>
    </message>
</context>
</TS>
