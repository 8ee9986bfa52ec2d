#include "app/application_setup.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef LUMIVEX_APP_ID
#error "LUMIVEX_APP_ID must be defined by the build"
#endif

void SetUpApplication(QCoreApplication& app) {
    // The interface is Chinese whatever the user's locale.
    InstallQtTranslation(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIVEX_APP_ID));
}

bool InstallQtTranslation(QCoreApplication& app, const QString& directory) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), directory)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
