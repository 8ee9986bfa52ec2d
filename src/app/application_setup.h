#pragma once

class QCoreApplication;
class QString;

// What the program sets on its Qt application before a window opens: Qt's
// own texts (edit menus, standard buttons) in Simplified Chinese, and the
// desktop entry its windows belong to.
void SetUpApplication(QCoreApplication& app);

// Loads Qt's Simplified Chinese texts from directory into app; false, and
// English texts, when they are not there.
bool InstallQtTranslation(QCoreApplication& app, const QString& directory);
