// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads Qt's French texts once, then installs or removes them as the language changes; a failed
// load is remembered as null and not tried again.
QTranslator* TraductionFrancaise()
{
    // Parented to the application: freed with it.
    static QTranslator* traduction = [] {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    return traduction;
}

bool installee = false;

}

bool AppliqueTraductionsQt(int langage)
{
    // Tested first: otherwise the translator would be created with no parent, and the static would
    // keep it that way.
    if (!QCoreApplication::instance())
        return false;
    QTranslator* francaise = TraductionFrancaise();
    if (langage == 0) {
        if (!francaise)
            return false;
        if (!installee)
            installee = QCoreApplication::installTranslator(francaise);
        return installee;
    }
    if (francaise && installee) {
        QCoreApplication::removeTranslator(francaise);
        installee = false;
    }
    // Without the French texts Qt shows its own English, so English needs no translator.
    return true;
}
