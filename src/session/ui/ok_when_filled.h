#pragma once
// The OK and Cancel buttons of the login dialogs: OK is enabled only while
// `field` holds text, since an empty answer could never log in.

class QDialog;
class QDialogButtonBox;
class QLineEdit;

QDialogButtonBox* ok_when_filled(QDialog& dialog, QLineEdit& field);
