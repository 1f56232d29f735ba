// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder-and-file browser of the chooser windows (the wave-file chooser
// and the texture chooser): the drive list (the mounted volumes of the
// computer), the folder list (the open folders from the root down to the
// current one, then its sub-folders) and the list of the current folder's
// files that match the window's patterns.
//
// It only browses. What picking a file means is the window's own business:
// the signals below tell it which file was clicked, selected or
// double-clicked, and when another folder is shown.
//
// The window places it over the frame that holds the three lists, and the
// lists at their own twips inside it.
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;

class NavigateurFichiers : public QWidget
{
    Q_OBJECT

public:
    // What opens the highlighted folder of the folder list: a double-click
    // only, Enter staying with the window's default button; or also Enter
    // (the list's activation).
    enum class OuvertureDossier
    {
        DoubleClic,
        Activation,
    };

    // `motifs`: the file patterns ("*.wav", "texture*.gif" ...), letter case
    // ignored as on the game's home system. The lists stay empty until the
    // first ChangeRepertoire.
    NavigateurFichiers(const QStringList& motifs, OuvertureDossier ouverture, QWidget* parent = nullptr);

    // Places the drive list, the folder list and the file list, in twips from
    // the navigator's top-left corner.
    void PlaceListes(const QRect& lecteurs, const QRect& repertoires, const QRect& fichiers);

    // The folder shown, and showing another one (as opening it in the folder
    // list does). False, and nothing changes, for a folder that cannot be read.
    QString RepertoireCourant() const { return m_repertoire; }
    bool ChangeRepertoire(const QString& repertoire);

    // The volume chosen in the drive list; one that cannot be read puts the
    // list back on the volume of the game's own folder.
    void ChangeLecteur(int index);

signals:
    // A file of the file list (its name) was clicked.
    void FichierClique(const QString& nom);
    // A file became the selected one, by a click or the arrow keys. Refilling
    // the list on a change of folder selects nothing.
    void FichierSelectionne(const QString& nom);
    void FichierDoubleClique(const QString& nom);
    // Another folder is shown (or the same one again); the lists are already
    // refilled.
    void RepertoireChange(const QString& repertoire);

private:
    void RemplitLecteurs();
    void SelectionneLecteurDe(const QString& chemin);
    void RemplitRepertoires();
    void RemplitFichiers();

    QStringList m_motifs;
    QString m_repertoire;
    QComboBox* m_lecteurs = nullptr;
    QListWidget* m_repertoires = nullptr;
    QListWidget* m_fichiers = nullptr;
};

// The "Fichier :" label of both choosers, before their name panel: its
// caption ends a clear gap before the panel, reaching further left when the
// caption is wider than the label's place.
class QLabel;
void PlaceEtiquetteAvant(QLabel* etiquette, const QWidget* voisin);
