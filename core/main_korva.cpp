// KORVA871: the main program.
int korva_main(int argc, char** argv);
int main(int argc, char** argv) { return korva_main(argc, argv); }
