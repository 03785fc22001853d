/*
 * Guesses a child's sex from the first name by looking it up in two fixed lists, one of boys'
 * names and one of girls' names. Each list becomes, once, a set of upper-cased names, so the
 * lookup ignores case only as far as A_Gross folds letters. The input is cut down to its first
 * part before the lookup. The boys' set is checked before the girls' set, and a name found in
 * neither gives ' '.
 */
#include "common/vornamen.h"
#include "common/texte.h"

#include <QSet>
#include <iterator>

namespace {
// 141 Namen
const char* const maennlich[] = {
    "Adam", "Adrian", "Albert", "Alexander", "Alfred", "Andre", "Andreas", "Anton", "Axel",
    "Bastian", "Benedikt", "Benjamin", "Bernd", "Bernhard", "Björn", "Bodo", "Boris", "Chris",
    "Christian", "Christoph", "Christopher", "Daniel", "David", "Dennis", "Dieter", "Dietmar",
    "Dirk", "Dominik", "Edmund", "Eduard", "Edwin", "Elias", "Elmar", "Emanuel", "Erich", "Erik",
    "Ernst", "Erwin", "Fabian", "Fabio", "Felix", "Ferdinand", "Florian", "Frank", "Franz", "Georg",
    "Gerd", "Gerhard", "Gregor", "Günter", "Günther", "Hans", "Heinrich", "Heinz", "Helmut",
    "Herbert", "Horst", "Ingo", "Ivan", "Jakob", "Jan", "Jens", "Joachim", "Jörg", "Johann",
    "Johannes", "Jonas", "Jonathan", "Josef", "Julian", "Justus", "Karl", "Kevin", "Klaus",
    "Konrad", "Konstantin", "Korbinian", "Leonard", "Lorenz", "Lothar", "Louis", "Ludwig", "Luis",
    "Lukas", "Manfred", "Manuel", "Marc", "Marcel", "Mark", "Markus", "Martin", "Matthias", "Max",
    "Maximilian", "Michael", "Nicolas", "Niklas", "Nils", "Olaf", "Ole", "Oliver", "Oskar", "Otto",
    "Patrick", "Paul", "Peer", "Peter", "Philipp", "Rafael", "Rainer", "Ralf", "Ralph", "Raphael",
    "Richard", "Robert", "Rolf", "Roman", "Sascha", "Sebastian", "Simon", "Stefan", "Steffen",
    "Stephan", "Steven", "Sven", "Swen", "Thomas", "Thorsten", "Tim", "Tobias", "Udo", "Ulrich",
    "Urs", "Valentin", "Viktor", "Vincent", "Volker", "Walter", "Werner", "Wolf", "Wolfgang",
};

// 172 Namen
const char* const weiblich[] = {
    "Alexandra", "Alina", "Amelie", "Andrea", "Angela", "Angelika", "Anita", "Anja", "Annette",
    "Anna", "Annabelle", "Anne", "Annemaria", "Annemarie", "Annika", "Antje", "Antonia", "Astrid",
    "Aylin", "Barbara", "Beate", "Bettina", "Bianca", "Birgit", "Brigitte", "Carmen", "Carola",
    "Carolin", "Charlotte", "Christiane", "Christina", "Clara", "Claudia", "Cornelia", "Corinna",
    "Daniela", "Deborah", "Denise", "Diana", "Dorothea", "Dorothee", "Doris", "Edith", "Elena",
    "Elisa", "Elisabeth", "Elke", "Ellen", "Emilia", "Emily", "Emma", "Eva", "Evelyn", "Franziska",
    "Fiona", "Gertrud", "Gisela", "Giselle", "Gitte", "Gitta", "Hannah", "Hedwig", "Heidrun",
    "Heike", "Helen", "Ilse", "Ingeborg", "Ingrid", "Isabel", "Isabell", "Isabella", "Jacqueline",
    "Jana", "Jasmin", "Jennifer", "Jessica", "Johanna", "Josephine", "Julia", "Julie", "Karin",
    "Karla", "Karoline", "Katharina", "Kathrin", "Katja", "Katrin", "Kerstin", "Klara", "Lara",
    "Larissa", "Laura", "Lea", "Lena", "Leonie", "Lina", "Linda", "Lisa", "Louise", "Luisa",
    "Lydia", "Manuela", "Margaret", "Margit", "Maria", "Marianne", "Marie", "Martina", "Melina",
    "Melanie", "Mia", "Michaela", "Michelle", "Mila", "Miriam", "Nadine", "Nadja", "Natalie",
    "Natascha", "Nicole", "Nina", "Nora", "Olivia", "Patrizia", "Pauline", "Petra", "Pia", "Ramona",
    "Rebecca", "Renate", "Renesmee", "Ronja", "Ruth", "Sabine", "Sabrina", "Sandra", "Sarah",
    "Selina", "Sigrun", "Silke", "Silvia", "Simone", "Sina", "Sonja", "Sophia", "Sophie",
    "Stefanie", "Stephanie", "Susann", "Susanne", "Svenja", "Swenja", "Sybille", "Sylvia", "Tamara",
    "Tanja", "Tina", "Theresia", "Theresa", "Ulrike", "Ursula", "Ute", "Uta", "Vanessa",
    "Valentina", "Valerie", "Valeria", "Vera", "Verena", "Veronika", "Yvonne", "Zoe",
};

// The asserts tie the counts in the comments to the arrays, so adding or removing a name without
// updating the number stops the build.
static_assert(std::size(maennlich) == 141);
static_assert(std::size(weiblich) == 172);

// N is deduced from the array, so one function builds the set for either list. Each literal is
// decoded as UTF-8 first, so a name like "Björn" keeps its umlaut for A_Gross to upper-case. Equal
// names collapse into one set entry.
template <std::size_t N>
QSet<QString> gross_menge(const char* const (&namen)[N])
{
    QSet<QString> m;
    for (const char* n : namen)
        m.insert(A_Gross(QString::fromUtf8(n)));
    return m;
}
} // namespace

QChar A_Geschlecht_aus_Vorname(const QString& vorname)
{
    // These are function-local statics, so both sets are built on the first call only and every
    // later call reuses them.
    static const QSet<QString> jungen = gross_menge(maennlich);
    static const QSet<QString> maedchen = gross_menge(weiblich);
    QString name = vorname;
    // The cut happens at "-" first and then at a space: "Anna-Lena" becomes "Anna" and "Jan Peter"
    // becomes "Jan". A leading space cuts the name to empty, which matches nothing and gives ' '.
    qsizetype i = name.indexOf(QLatin1Char('-'));
    if (i >= 0)
        name.truncate(i);
    i = name.indexOf(QLatin1Char(' '));
    if (i >= 0)
        name.truncate(i);
    name = A_Gross(name);
    // Boys come first, so a name present in both sets would come out as 'm'.
    if (jungen.contains(name))
        return QLatin1Char('m');
    if (maedchen.contains(name))
        return QLatin1Char('w');
    return QLatin1Char(' ');
}
