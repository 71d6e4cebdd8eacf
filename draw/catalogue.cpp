// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/catalogue.h"

#include <array>

namespace draw {
namespace {

// World ranking of April 2007, seeded into four pots; entries are shown exactly as written here.
constexpr std::array<QStringView, 62> pot1 {
    u"Italy from South Europe",
    u"Argentina from South America",
    u"Brazil from South America",
    u"France from West Europe",
    u"Germany from Central Europe",
    u"Netherlands from West Europe",
    u"Portugal from South Europe",
    u"England from West Europe",
    u"Spain from South Europe",
    u"Czech Republic from Central Europe",
    u"Ukraine from East Europe",
    u"Croatia from South Europe",
    u"Cameroon from Central Africa",
    u"Romania from South Europe",
    u"Greece from South Europe",
    u"Russia from East Europe",
    u"Turkey from South Europe",
    u"Mexico from North America",
    u"Scotland from West Europe",
    u"Switzerland from Central Europe",
    u"Poland from Central Europe",
    u"Denmark from North Europe",
    u"Uruguay from South America",
    u"Sweden from North Europe",
    u"Côte d'Ivoire from West Africa",
    u"Colombia from South America",
    u"Nigeria from Central Africa",
    u"Ghana from West Africa",
    u"USA from North America",
    u"Ecuador from South America",
    u"Republic of Ireland from West Europe",
    u"Serbia from South Europe",
    u"Israel from Mideast",
    u"Northern Ireland from West Europe",
    u"Paraguay from South America",
    u"Slovakia from Central Europe",
    u"Chile from South America",
    u"Bulgaria from South Europe",
    u"Egypt from North Africa",
    u"Mali from West Africa",
    u"Senegal from West Africa",
    u"Iran from Mideast",
    u"Australia from Oceania",
    u"Tunisia from North Africa",
    u"Finland from North Europe",
    u"Japan from East Asia",
    u"Bosnia-Herzegovina from South Europe",
    u"Morocco from North Africa",
    u"Norway from North Europe",
    u"Guinea from West Africa",
    u"Korea Republic from East Asia",
    u"Costa Rica from Central America",
    u"Honduras from Central America",
    u"FYR Macedonia from South Europe",
    u"Burkina Faso from West Africa",
    u"Panama from Central America",
    u"Angola from Central Africa",
    u"Hungary from Central Europe",
    u"Belgium from West Europe",
    u"Uzbekistan from West Asia",
    u"South Africa from South Africa",
    u"Saudi Arabia from Mideast",
};

// Continues the ranking where pot1 stops: entry 1 here is place 63 overall and entry 62 is place
// 124. The position in the table is the only record of rank, so moving a line changes the team's
// slot in the grid.
constexpr std::array<QStringView, 62> pot2 {
    u"Belarus from East Europe",
    u"Algeria from North Africa",
    u"Cuba from Caribbean",
    u"Trinidad and Tobago from Caribbean",
    u"Togo from West Africa",
    u"Jamaica from Caribbean",
    u"Zambia from Central Africa",
    u"Peru from South America",
    u"Venezuela from South America",
    u"Oman from Mideast",
    u"China PR from East Asia",
    u"Wales from West Europe",
    u"Austria from Central Europe",
    u"Slovenia from Central Europe",
    u"Albania from South Europe",
    u"Iraq from Mideast",
    u"Congo from Central Africa",
    u"Cyprus from South Europe",
    u"Jordan from Mideast",
    u"Zimbabwe from South Africa",
    u"Qatar from Mideast",
    u"Congo DR from Central Africa",
    u"Georgia from East Europe",
    u"Haiti from Caribbean",
    u"Equatorial Guinea from Central Africa",
    u"Cape Verde Islands from West Africa",
    u"Lithuania from North Europe",
    u"Guatemala from Central America",
    u"United Arab Emirates from Mideast",
    u"Moldova from East Europe",
    u"Libya from North Africa",
    u"Canada from North America",
    u"Ethiopia from East Africa",
    u"Kuwait from Mideast",
    u"Iceland from North Europe",
    u"Bolivia from South America",
    u"Guyana from South America",
    u"Bahrain from Mideast",
    u"Botswana from South Africa",
    u"St. Vincent and the Grenadines from Caribbean",
    u"Azerbaijan from East Europe",
    u"Latvia from North Europe",
    u"Gabon from Central Africa",
    u"Uganda from Central Africa",
    u"Malawi from East Africa",
    u"Benin from West Africa",
    u"Hong Kong from East Asia",
    u"Estonia from North Europe",
    u"Malta from South Europe",
    u"Syria from Mideast",
    u"Barbados from Caribbean",
    u"Sudan from Central Africa",
    u"Surinam from South America",
    u"Tanzania from East Africa",
    u"Kazakhstan from East Europe",
    u"Liberia from West Africa",
    u"Thailand from South-East Asia",
    u"Burundi from Central Africa",
    u"Rwanda from Central Africa",
    u"Kenya from East Africa",
    u"Bermuda from North America",
    u"Singapore from South-East Asia",
};

// Places 125 to 186. The stated length guards one way only: a 63rd entry would not compile, while
// a removed line would leave an empty view at the end, which fillPot would still copy into slot 62
// as an empty team.
constexpr std::array<QStringView, 62> pot3 {
    u"Antigua and Barbuda from Caribbean",
    u"Mozambigue from South Africa",
    u"Armenia from East Europe",
    u"Namibia from South Africa",
    u"Mauritania from West Africa",
    u"Lebanon from Mideast",
    u"Liechtenstein from Central Europe",
    u"New Zealand from Oceania",
    u"Gambia from West Africa",
    u"Chad from Central Africa",
    u"Yemen form Mideast",
    u"Seychelles from East Africa",
    u"St. Kitts and Nevis from Caribbean",
    u"Palestine from Mideast",
    u"Dominican Republic from Caribbean",
    u"Vietnam from South-East Asia",
    u"Eritrea from East Africa",
    u"Korea DPR from East Asia",
    u"El Salvador from Central America",
    u"Niger from Central Africa",
    u"Tajikistan from West Asia",
    u"Mauritius from East Africa",
    u"Lesotho from South Africa",
    u"Indonesia from South-East Asia",
    u"Bahamas from Caribbean",
    u"Swaziland from South Africa",
    u"Kyrgyztan from West Asia",
    u"Fiji from Oceania",
    u"Sierra Leone from West Africa",
    u"Myanmar from South-East Asia",
    u"Malaysia from South-East Asia",
    u"Nicaragua from Central America",
    u"Solomon Islands from Oceania",
    u"Grenada from Caribbean",
    u"Maldives from South Asia",
    u"Sri Lanka from South Asia",
    u"Andorra from South Europe",
    u"Vanuatu from Oceania",
    u"Turkmenistan from West Asia",
    u"St. Lucia from Caribbean",
    u"Laos from South-East Asia",
    u"India from South Asia",
    u"Chinese Taipei from East Asia",
    u"Turks and Caicos Islands from Caribbean",
    u"Philippines from East Asia",
    u"Netherlands Antilles from Caribbean",
    u"Tahiti from Oceania",
    u"Cambodia from South-East Asia",
    u"Brunei Darussalam from South-East Asia",
    u"New Caledonia from Oceania",
    u"Papua New Guinea from Oceania",
    u"Bangladesh from South Asia",
    u"Luxembourg from West Europe",
    u"British Virgin Islands from Caribbean",
    u"Faroe Islands from North Europe",
    u"Central African Republic from Central Africa",
    u"Dominica from Caribbean",
    u"Mongolia from East Asia",
    u"Madagascar from South Africa",
    u"Pakistan from South Asia",
    u"Comoros from East Africa",
    u"Nepal from South Asia",
};

// The remainder of the ranking, places 187 to 207, so this pot is shorter than the other three,
// which hold 62 each. Its own length in the type keeps fillPot from writing beyond slot 21.
// Whoever reads pot 4 has to cope with slots for which this table has no team.
constexpr std::array<QStringView, 21> pot4 {
    u"Samoa from Oceania",
    u"Tonga form Oceania",
    u"Cayman Islands from Caribbean",
    u"Afghanistan from South Asia",
    u"Macau from East Asia",
    u"Guinea-Bissau from East Africa",
    u"Bhutan from South Asia",
    u"Somalia from East Africa",
    u"Puerto Rico from Caribbean",
    u"San Marino from South Europe",
    u"Anguilla from Caribbean",
    u"Cook Islands from Oceania",
    u"Montserrat from Caribbean",
    u"Guam from East Asia",
    u"American Samoa from Oceania",
    u"Timor-Leste from South-East Asia",
    u"Belize from Central America",
    u"Djibouti from East Africa",
    u"São Tomé e Príncipe from Central Africa",
    u"Aruba from Caribbean",
    u"US Virgin Islands from Caribbean",
};

// The first 31 teams of pot1 in the same order, with the " from region" part left off. The names
// are written out a second time rather than cut from pot1, so a change of name or order there has
// to be repeated here by hand.
constexpr std::array<QStringView, 31> knockoutTop {
    u"Italy",
    u"Argentina",
    u"Brazil",
    u"France",
    u"Germany",
    u"Netherlands",
    u"Portugal",
    u"England",
    u"Spain",
    u"Czech Republic",
    u"Ukraine",
    u"Croatia",
    u"Cameroon",
    u"Romania",
    u"Greece",
    u"Russia",
    u"Turkey",
    u"Mexico",
    u"Scotland",
    u"Switzerland",
    u"Poland",
    u"Denmark",
    u"Uruguay",
    u"Sweden",
    u"Côte d'Ivoire",
    u"Colombia",
    u"Nigeria",
    u"Ghana",
    u"USA",
    u"Ecuador",
    u"Republic of Ireland",
};

// The other half of pot1, its entries 32 to 62, again without regions. Entry i here stands 31
// places below entry i of knockoutTop: Serbia, place 32, is level with Italy, place 1. A team
// moved across the border between the halves has to leave one table and enter the other, as both
// must keep 31 names.
constexpr std::array<QStringView, 31> knockoutNext {
    u"Serbia",
    u"Israel",
    u"Northern Ireland",
    u"Paraguay",
    u"Slovakia",
    u"Chile",
    u"Bulgaria",
    u"Egypt",
    u"Mali",
    u"Senegal",
    u"Iran",
    u"Australia",
    u"Tunisia",
    u"Finland",
    u"Japan",
    u"Bosnia-Herzegovina",
    u"Morocco",
    u"Norway",
    u"Guinea",
    u"Korea Republic",
    u"Costa Rica",
    u"Honduras",
    u"FYR Macedonia",
    u"Burkina Faso",
    u"Panama",
    u"Angola",
    u"Hungary",
    u"Belgium",
    u"Uzbekistan",
    u"South Africa",
    u"Saudi Arabia",
};

// The texts stay where the program's read-only data holds them: filling the pots allocates
// nothing.
QString text(QStringView entry)
{
    // fromRawData makes a string that points at the literal's characters instead of copying them.
    // That holds because string literals live as long as the program; a view of a temporary buffer
    // would leave the grid with dangling text. Changing such a string later makes Qt copy it
    // first, so the tables themselves stay untouched. The size counts UTF-16 units without the
    // closing zero, so "Italy" gives 5.
    return QString::fromRawData(entry.data(), entry.size());
}

// Takes the table's length N from its type, so one body serves the pots of 62 and the one of 21
// without a count that could disagree with the table. Slots above N are not written: whatever the
// grid held there before the call remains.
template <std::size_t N>
void fillPot(TeamGrid &potTeams, int pot, const std::array<QStringView, N> &entries)
{
    // The table counts from 0 and the grid from 1, hence the shift: entries[0] goes to slot 1, and
    // the last of 62, entries[61], to slot 62. The cast turns the unsigned index into the int used
    // for grid positions.
    for (std::size_t i = 0; i < N; ++i)
        potTeams(pot, int(i) + 1) = text(entries[i]);
}

// Unlike fillPot, this fixes the length: the table must have exactly knockoutPairs names, so a
// change of that constant stops compiling until both knockout tables are adjusted to it.
void fillList(KnockoutList &list, const std::array<QStringView, knockoutPairs> &names)
{
    // Here the loop runs in the list's own numbering, from 1 up to and including knockoutPairs,
    // and the table index is the one shifted: i = 1 reads names[0], and i = 31 reads names[30].
    for (int i = 1; i <= knockoutPairs; ++i)
        list(i) = text(names[i - 1]);
}

} // namespace

// Has to run before the first group draw on a grid, as it puts the teams there. The group
// benchmark calls it once and then draws again and again from the same grid. Calling it again
// writes the same texts to the same slots.
void fillGroupPots(TeamGrid &potTeams)
{
    fillPot(potTeams, 1, pot1);
    fillPot(potTeams, 2, pot2);
    fillPot(potTeams, 3, pot3);
    // The pot number passed here is what ties a table to its place in the grid; nothing in the
    // tables themselves carries it. This call uses the 21-entry form of fillPot, so it writes
    // slots 1 to 21 of pot 4.
    fillPot(potTeams, 4, pot4);
}

// Both lists have the same type, so swapped arguments would compile and silently exchange the
// stronger and the weaker half. The first receives places 1 to 31, the second places 32 to 62.
void fillKnockoutPots(KnockoutList &koTop, KnockoutList &koNext)
{
    fillList(koTop, knockoutTop);
    fillList(koNext, knockoutNext);
}

} // namespace draw
