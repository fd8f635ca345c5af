# The facts that the version record, the desktop entry and the AppStream file are made from.
set(PROGRAM_NAME "Торвеника")
set(PRODUCT_NAME "Гидропресс")
set(COMPANY_NAME "Проект «Гидропресс»")
set(SUMMARY "Расчёт сил в гидравлическом прессе")
set(VERSION_MAJOR 1)
set(VERSION_MINOR 00)  # two digits, as people see it
set(RELEASE_DATE 2026-12-26)

math(EXPR minor "${VERSION_MINOR}")
set(VERSION_TEXT "${VERSION_MAJOR}.${VERSION_MINOR}")
set(VERSION_NUMBERS "${VERSION_MAJOR},${minor},0,0")
