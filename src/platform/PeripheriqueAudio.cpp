// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PeripheriqueAudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

std::unique_ptr<PeripheriqueAudio> ChargePeripheriqueAudio()
{
    // Installed, the module lies in the game's private library folder (found
    // from the executable's, so that an installation can move as a whole);
    // in the build tree, beside the programs.
    const QDir programmes(QCoreApplication::applicationDirPath());
    for (const QString& chemin : {programmes.filePath(QLatin1String(ZIRVO_MODULES_INSTALLES "/libzirvo_audio.so")),
                                  programmes.filePath(QLatin1String("libzirvo_audio.so"))}) {
        if (!QFileInfo(chemin).isFile())
            continue;
        // Kept loaded for the rest of the run: the sounds' objects come from it.
        QLibrary module(chemin);
        const auto cree = reinterpret_cast<CreePeripheriqueAudio>(module.resolve(ZIRVO_POINT_ENTREE_AUDIO));
        if (!cree) {
            qWarning("zirvo2001: the sound module %s cannot be loaded: %s", qPrintable(chemin),
                     qPrintable(module.errorString()));
            continue;
        }
        return std::unique_ptr<PeripheriqueAudio>(cree());
    }
    return nullptr;
}
