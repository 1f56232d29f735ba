#pragma once
// What a help file may make the viewer do. The help files lie in the
// player's folder and can be replaced by anything: the viewer only follows
// markup as deep as the game's own help goes, and loads the pictures or
// style sheets a page names only from the help file's own folder, as plain
// files of a reasonable size.
#include <QByteArray>
#include <QString>
#include <QUrl>

// The game's own help never nests a table or a list in another; these
// limits leave room for a hand-edited page and refuse the deep nesting that
// makes the text layout run out of stack.
constexpr int k_tablesImbriqueesMaxi = 4;
constexpr int k_blocsImbriquesMaxi = 24;
// A picture or a style sheet of the help larger than this is not loaded.
constexpr qint64 k_tailleMaxiRessourceAide = 1024 * 1024;

struct ImbricationHtml
{
    int tables = 0; // deepest nesting of tables
    int blocs = 0;  // deepest nesting of tables, lists, divisions, quotations
};

// The deepest nesting of `html`, from its opening and closing tags (comments
// skipped). An opened block never closed counts as still open.
ImbricationHtml MesureImbrication(const QByteArray& html);

// Whether the viewer shows a page of that nesting.
bool ImbricationAcceptable(const ImbricationHtml& imbrication);

// The file the resource `adresse` of a page names, when the viewer may load
// it: a relative address (or a file address) that leads, once links are
// followed, to a plain file inside `dossier` of at most
// k_tailleMaxiRessourceAide bytes. Empty otherwise.
QString RessourceAideAutorisee(const QString& dossier, const QUrl& adresse);
