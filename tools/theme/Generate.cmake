generate_assets(theme
  COMMAND python3 -B tools/theme/generate.py ${GENERATED_DIR}/art/ui
  INPUTS ${CMAKE_SOURCE_DIR}/tools/theme/*.py)
