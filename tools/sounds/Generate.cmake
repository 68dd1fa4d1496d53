generate_assets(sounds
  COMMAND python3 -B tools/sounds/generate_sounds.py ${GENERATED_DIR}/sounds
  INPUTS tools/sounds/*.py)
