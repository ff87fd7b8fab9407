// Temporary entry until start-up lands.
__attribute__((weak)) int korva_main(int, char**) { return 0; }
