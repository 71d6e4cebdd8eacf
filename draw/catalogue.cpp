#include "catalogue.h"

#include <array>

namespace draw {
namespace {

// World ranking of April 2007, seeded into four pots; entries are shown exactly as written here.
constexpr std::array<const char *, 62> pot1{
    "Italy from South Europe",
    "Argentina from South America",
    "Brazil from South America",
    "France from West Europe",
    "Germany from Central Europe",
    "Netherlands from West Europe",
    "Portugal from South Europe",
    "England from West Europe",
    "Spain from South Europe",
    "Czech Republic from Central Europe",
    "Ukraine from East Europe",
    "Croatia from South Europe",
    "Cameroon from Central Africa",
    "Romania from South Europe",
    "Greece from South Europe",
    "Russia from East Europe",
    "Turkey from South Europe",
    "Mexico from North America",
    "Scotland from West Europe",
    "Switzerland from Central Europe",
    "Poland from Central Europe",
    "Denmark from North Europe",
    "Uruguay from South America",
    "Sweden from North Europe",
    "Côte d'Ivoire from West Africa",
    "Colombia from South America",
    "Nigeria from Central Africa",
    "Ghana from West Africa",
    "USA from North America",
    "Ecuador from South America",
    "Republic of Ireland from West Europe",
    "Serbia from South Europe",
    "Israel from Mideast",
    "Northern Ireland from West Europe",
    "Paraguay from South America",
    "Slovakia from Central Europe",
    "Chile from South America",
    "Bulgaria from South Europe",
    "Egypt from North Africa",
    "Mali from West Africa",
    "Senegal from West Africa",
    "Iran from Mideast",
    "Australia from Oceania",
    "Tunisia from North Africa",
    "Finland from North Europe",
    "Japan from East Asia",
    "Bosnia-Herzegovina from South Europe",
    "Morocco from North Africa",
    "Norway from North Europe",
    "Guinea from West Africa",
    "Korea Republic from East Asia",
    "Costa Rica from Central America",
    "Honduras from Central America",
    "FYR Macedonia from South Europe",
    "Burkina Faso from West Africa",
    "Panama from Central America",
    "Angola from Central Africa",
    "Hungary from Central Europe",
    "Belgium from West Europe",
    "Uzbekistan from West Asia",
    "South Africa from South Africa",
    "Saudi Arabia from Mideast",
};

constexpr std::array<const char *, 62> pot2{
    "Belarus from East Europe",
    "Algeria from North Africa",
    "Cuba from Caribbean",
    "Trinidad and Tobago from Caribbean",
    "Togo from West Africa",
    "Jamaica from Caribbean",
    "Zambia from Central Africa",
    "Peru from South America",
    "Venezuela from South America",
    "Oman from Mideast",
    "China PR from East Asia",
    "Wales from West Europe",
    "Austria from Central Europe",
    "Slovenia from Central Europe",
    "Albania from South Europe",
    "Iraq from Mideast",
    "Congo from Central Africa",
    "Cyprus from South Europe",
    "Jordan from Mideast",
    "Zimbabwe from South Africa",
    "Qatar from Mideast",
    "Congo DR from Central Africa",
    "Georgia from East Europe",
    "Haiti from Caribbean",
    "Equatorial Guinea from Central Africa",
    "Cape Verde Islands from West Africa",
    "Lithuania from North Europe",
    "Guatemala from Central America",
    "United Arab Emirates from Mideast",
    "Moldova from East Europe",
    "Libya from North Africa",
    "Canada from North America",
    "Ethiopia from East Africa",
    "Kuwait from Mideast",
    "Iceland from North Europe",
    "Bolivia from South America",
    "Guyana from South America",
    "Bahrain from Mideast",
    "Botswana from South Africa",
    "St. Vincent and the Grenadines from Caribbean",
    "Azerbaijan from East Europe",
    "Latvia from North Europe",
    "Gabon from Central Africa",
    "Uganda from Central Africa",
    "Malawi from East Africa",
    "Benin from West Africa",
    "Hong Kong from East Asia",
    "Estonia from North Europe",
    "Malta from South Europe",
    "Syria from Mideast",
    "Barbados from Caribbean",
    "Sudan from Central Africa",
    "Surinam from South America",
    "Tanzania from East Africa",
    "Kazakhstan from East Europe",
    "Liberia from West Africa",
    "Thailand from South-East Asia",
    "Burundi from Central Africa",
    "Rwanda from Central Africa",
    "Kenya from East Africa",
    "Bermuda from North America",
    "Singapore from South-East Asia",
};

constexpr std::array<const char *, 62> pot3{
    "Antigua and Barbuda from Caribbean",
    "Mozambigue from South Africa",
    "Armenia from East Europe",
    "Namibia from South Africa",
    "Mauritania from West Africa",
    "Lebanon from Mideast",
    "Liechtenstein from Central Europe",
    "New Zealand from Oceania",
    "Gambia from West Africa",
    "Chad from Central Africa",
    "Yemen form Mideast",
    "Seychelles from East Africa",
    "St. Kitts and Nevis from Caribbean",
    "Palestine from Mideast",
    "Dominican Republic from Caribbean",
    "Vietnam from South-East Asia",
    "Eritrea from East Africa",
    "Korea DPR from East Asia",
    "El Salvador from Central America",
    "Niger from Central Africa",
    "Tajikistan from West Asia",
    "Mauritius from East Africa",
    "Lesotho from South Africa",
    "Indonesia from South-East Asia",
    "Bahamas from Caribbean",
    "Swaziland from South Africa",
    "Kyrgyztan from West Asia",
    "Fiji from Oceania",
    "Sierra Leone from West Africa",
    "Myanmar from South-East Asia",
    "Malaysia from South-East Asia",
    "Nicaragua from Central America",
    "Solomon Islands from Oceania",
    "Grenada from Caribbean",
    "Maldives from South Asia",
    "Sri Lanka from South Asia",
    "Andorra from South Europe",
    "Vanuatu from Oceania",
    "Turkmenistan from West Asia",
    "St. Lucia from Caribbean",
    "Laos from South-East Asia",
    "India from South Asia",
    "Chinese Taipei from East Asia",
    "Turks and Caicos Islands from Caribbean",
    "Philippines from East Asia",
    "Netherlands Antilles from Caribbean",
    "Tahiti from Oceania",
    "Cambodia from South-East Asia",
    "Brunei Darussalam from South-East Asia",
    "New Caledonia from Oceania",
    "Papua New Guinea from Oceania",
    "Bangladesh from South Asia",
    "Luxembourg from West Europe",
    "British Virgin Islands from Caribbean",
    "Faroe Islands from North Europe",
    "Central African Republic from Central Africa",
    "Dominica from Caribbean",
    "Mongolia from East Asia",
    "Madagascar from South Africa",
    "Pakistan from South Asia",
    "Comoros from East Africa",
    "Nepal from South Asia",
};

constexpr std::array<const char *, 21> pot4{
    "Samoa from Oceania",
    "Tonga form Oceania",
    "Cayman Islands from Caribbean",
    "Afghanistan from South Asia",
    "Macau from East Asia",
    "Guinea-Bissau from East Africa",
    "Bhutan from South Asia",
    "Somalia from East Africa",
    "Puerto Rico from Caribbean",
    "San Marino from South Europe",
    "Anguilla from Caribbean",
    "Cook Islands from Oceania",
    "Montserrat from Caribbean",
    "Guam from East Asia",
    "American Samoa from Oceania",
    "Timor-Leste from South-East Asia",
    "Belize from Central America",
    "Djibouti from East Africa",
    "São Tomé e Príncipe from Central Africa",
    "Aruba from Caribbean",
    "US Virgin Islands from Caribbean",
};

constexpr std::array<const char *, 31> knockoutTop{
    "Italy",
    "Argentina",
    "Brazil",
    "France",
    "Germany",
    "Netherlands",
    "Portugal",
    "England",
    "Spain",
    "Czech Republic",
    "Ukraine",
    "Croatia",
    "Cameroon",
    "Romania",
    "Greece",
    "Russia",
    "Turkey",
    "Mexico",
    "Scotland",
    "Switzerland",
    "Poland",
    "Denmark",
    "Uruguay",
    "Sweden",
    "Côte d'Ivoire",
    "Colombia",
    "Nigeria",
    "Ghana",
    "USA",
    "Ecuador",
    "Republic of Ireland",
};

constexpr std::array<const char *, 31> knockoutNext{
    "Serbia",
    "Israel",
    "Northern Ireland",
    "Paraguay",
    "Slovakia",
    "Chile",
    "Bulgaria",
    "Egypt",
    "Mali",
    "Senegal",
    "Iran",
    "Australia",
    "Tunisia",
    "Finland",
    "Japan",
    "Bosnia-Herzegovina",
    "Morocco",
    "Norway",
    "Guinea",
    "Korea Republic",
    "Costa Rica",
    "Honduras",
    "FYR Macedonia",
    "Burkina Faso",
    "Panama",
    "Angola",
    "Hungary",
    "Belgium",
    "Uzbekistan",
    "South Africa",
    "Saudi Arabia",
};

template <std::size_t N>
void fillPot(TeamGrid &potTeams, int pot, const std::array<const char *, N> &entries)
{
    for (std::size_t i = 0; i < N; ++i)
        potTeams(pot, int(i) + 1) = QString::fromUtf8(entries[i]);
}

void fillList(KnockoutList &list, const std::array<const char *, knockoutPairs> &names)
{
    for (int i = 1; i <= knockoutPairs; ++i)
        list(i) = QString::fromUtf8(names[i - 1]);
}

// The texts are made once on each thread and shared by every fill there: draws on other threads
// never touch their reference counts.
struct Catalogue
{
    TeamGrid pots;
    KnockoutList top;
    KnockoutList next;
};

const Catalogue &catalogue()
{
    thread_local const Catalogue texts = [] {
        Catalogue made;
        fillPot(made.pots, 1, pot1);
        fillPot(made.pots, 2, pot2);
        fillPot(made.pots, 3, pot3);
        fillPot(made.pots, 4, pot4);
        fillList(made.top, knockoutTop);
        fillList(made.next, knockoutNext);
        return made;
    }();
    return texts;
}

} // namespace

void fillGroupPots(TeamGrid &potTeams)
{
    potTeams = catalogue().pots;
}

void fillKnockoutPots(KnockoutList &koTop, KnockoutList &koNext)
{
    koTop = catalogue().top;
    koNext = catalogue().next;
}

} // namespace draw
