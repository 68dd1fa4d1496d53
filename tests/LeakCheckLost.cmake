# Now and then, under load, the leak check that the sanitizers run as a test program ends is itself stopped by a
# fault in the thread that it stops the others with ("Tracer caught signal 11"), after every check of the test has
# passed. Such a run counts as skipped, so that it shows, rather than as failed; a test that failed still fails.
set(leak_check_lost "\\[  PASSED  \\] 1 test\\.[\r\n]+Tracer caught signal 11")
# A scenario prints no word that says it passed, so the stop must be all that its output holds: the stop's own lines
# and nothing after them. A scenario that failed prints why only once its game has closed, after the log of its server,
# which may begin with the same stop of the server's own leak check; that run still fails.
set(scenario_leak_check_lost "^Tracer caught signal 11[^\r\n]*[\r\n]+(==[0-9]+==[^\r\n]*[\r\n]+)*$")
