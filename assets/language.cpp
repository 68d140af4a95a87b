/*
 * Storage for the language folder name that start-up fills in.
 */
#include "assets/language.h"

std::string languageFolder;
